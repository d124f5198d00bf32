// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

// The uppercase hex digit of a value 0 to 15.
char hexDigit(unsigned nibble);
// Two uppercase hex digits of a byte (0 to 255).
std::string hexByte(unsigned value);
// The value of one hex digit (either case); nullopt for anything else.
std::optional<unsigned> hexDigitValue(char digit);
// Whether every character of `text` is a hex digit.
bool isHexText(std::string_view text);

}  // namespace kd72
