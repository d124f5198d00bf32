#include "link/MemoryMap.h"

#include "codec/HexText.h"

namespace kd72 {

unsigned channelAddress(int channel)
{
    return static_cast<unsigned>(channel) * 16;
}

std::string channelReadRequest(int channel)
{
    return "52030" + hexByte(static_cast<unsigned>(channel)) + "010";
}

std::string channelWriteFrame(int channel, std::string_view record)
{
    return "57120" + hexByte(static_cast<unsigned>(channel)) + "0" + std::string(record);
}

std::string settingsWriteFrame(std::string_view record)
{
    return "57120C80" + std::string(record);
}

std::string passwordWriteFrame(std::string_view record)
{
    return "57080CD0" + std::string(record);
}

std::string handshakeRequest(std::string_view accessCode)
{
    // The count byte follows the code, so a code of another length still makes a sound frame.
    return "02" + hexByte(static_cast<unsigned>(accessCode.size() / 2)) + std::string(accessCode);
}

}  // namespace kd72
