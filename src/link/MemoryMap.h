// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kd72 {

// Where the radio keeps what the program reads and writes, and the command
// texts (hex, before the check byte) that reach each block.

inline constexpr unsigned SettingsAddress = 0x0C80;
inline constexpr unsigned BandLimitsAddress = 0x0CC0;
inline constexpr unsigned PasswordAddress = 0x0CD0;

// A read always fetches one block of 16 bytes; a channel, the settings and the
// band limits fill theirs.
inline constexpr unsigned BlockBytes = 16;
// The password is the first six bytes of its block, and a write sends only those.
inline constexpr unsigned PasswordBytes = 6;

inline constexpr std::string_view AcknowledgeRequest = "0600";
inline constexpr std::string_view EndOfLinkRequest = "64016F";

// Built-in access code of the handshake; the settings file may give another.
inline constexpr std::string_view DefaultAccessCode = "4B5237715A";

// Channel n (1 to 199) lives in block n.
unsigned channelAddress(int channel);

// "5203", the four address digits, "10": read the block at `address`.
std::string readRequest(unsigned address);
// The read request of channel n's block.
std::string channelReadRequest(int channel);
// "5712", the four address digits of channel n, then its 32 data digits.
std::string channelWriteFrame(int channel, std::string_view record);
// "57120C80" + 32 data digits.
std::string settingsWriteFrame(std::string_view record);
// "57080CD0" + 12 data digits.
std::string passwordWriteFrame(std::string_view record);
// "02", the number of access-code bytes ("05" for the built-in code), the code.
std::string handshakeRequest(std::string_view accessCode);

}  // namespace kd72
