// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/HexText.h"

#include <algorithm>

namespace kd72 {

namespace {
constexpr std::string_view HexDigits = "0123456789ABCDEF";
}

// Bits above the low four are dropped: hexDigit(0x1A) is 'A'.
char hexDigit(unsigned nibble) { return HexDigits[nibble & 0xFu]; }

// Bits above the low eight are dropped too, through hexDigit's mask; 0x3C gives "3C".
std::string hexByte(unsigned value) { return {hexDigit(value >> 4), hexDigit(value)}; }

std::optional<unsigned> hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return unsigned(digit - '0');
    if (digit >= 'A' && digit <= 'F')
        return unsigned(digit - 'A' + 10);
    // Lowercase is read, but hexDigit only ever writes uppercase.
    if (digit >= 'a' && digit <= 'f')
        return unsigned(digit - 'a' + 10);
    return std::nullopt;
}

bool isHexText(std::string_view text)
{
    // An empty text counts as hex.
    return std::all_of(text.begin(), text.end(), [](char c) { return hexDigitValue(c).has_value(); });
}

}  // namespace kd72
