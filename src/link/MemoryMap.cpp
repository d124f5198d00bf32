// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/MemoryMap.h"

#include "codec/HexText.h"

namespace kd72 {

namespace {

constexpr std::string_view ReadKind = "52";
constexpr std::string_view WriteKind = "57";
constexpr unsigned AddressBytes = 2;

std::string addressDigits(unsigned address) { return hexByte(address >> 8) + hexByte(address); }

// The count byte gives the bytes that follow it: the address, then the data.
// It states the block's length even when `data` falls short of it.
std::string writeFrame(unsigned address, unsigned length, std::string_view data)
{
    return std::string(WriteKind) + hexByte(AddressBytes + length) + addressDigits(address) + std::string(data);
}

}  // namespace

unsigned channelAddress(int channel) { return static_cast<unsigned>(channel) * BlockBytes; }

std::string readRequest(unsigned address)
{
    // The count byte covers the address and the one byte asking for a block.
    return std::string(ReadKind) + hexByte(AddressBytes + 1) + addressDigits(address) + hexByte(BlockBytes);
}

std::string channelReadRequest(int channel) { return readRequest(channelAddress(channel)); }

std::string channelWriteFrame(int channel, std::string_view record)
{
    return writeFrame(channelAddress(channel), BlockBytes, record);
}

std::string settingsWriteFrame(std::string_view record) { return writeFrame(SettingsAddress, BlockBytes, record); }

std::string passwordWriteFrame(std::string_view record) { return writeFrame(PasswordAddress, PasswordBytes, record); }

std::string handshakeRequest(std::string_view accessCode)
{
    // The count byte follows the code, so a code of another length still makes a sound frame.
    return "02" + hexByte(static_cast<unsigned>(accessCode.size() / 2)) + std::string(accessCode);
}

}  // namespace kd72
