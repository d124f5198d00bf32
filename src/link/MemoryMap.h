#pragma once

#include <string>
#include <string_view>

namespace kd72 {

// Where the radio keeps what the program reads and writes, and the command
// texts (hex, before the check byte) that reach each block.

inline constexpr unsigned SettingsAddress = 0x0C80;
inline constexpr unsigned BandLimitsAddress = 0x0CC0;
inline constexpr unsigned PasswordAddress = 0x0CD0;

inline constexpr std::string_view BandLimitsRequest = "52030CC010";
inline constexpr std::string_view SettingsRequest = "52030C8010";
inline constexpr std::string_view PasswordRequest = "52030CD010";
inline constexpr std::string_view AcknowledgeRequest = "0600";
inline constexpr std::string_view EndOfLinkRequest = "64016F";

// Built-in access code of the handshake; the settings file may give another.
inline constexpr std::string_view DefaultAccessCode = "4B5237715A";

// Channel n (1 to 199) lives at n × 16.
unsigned channelAddress(int channel);

// "52030" + N2 + "010": read the 16 bytes of channel n.
std::string channelReadRequest(int channel);
// "57120" + N2 + "0" + 32 data digits.
std::string channelWriteFrame(int channel, std::string_view record);
// "57120C80" + 32 data digits.
std::string settingsWriteFrame(std::string_view record);
// "57080CD0" + 12 data digits.
std::string passwordWriteFrame(std::string_view record);
// "02", the number of access-code bytes ("05" for the built-in code), the code.
std::string handshakeRequest(std::string_view accessCode);

}  // namespace kd72
