// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/Frame.h"

namespace kd72 {

namespace {

unsigned nibble(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    // Any other character gives 0 rather than an error, so "G1" reads as the byte 0x01.
    return 0;
}

Bytes hexToBytes(std::string_view hex)
{
    Bytes bytes;
    bytes.reserve(hex.size() / 2 + 1);
    // The loop stops before a lone last digit: "ABC" yields the single byte 0xAB.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return bytes;
}

}  // namespace

Bytes HexToFrame(std::string_view hex)
{
    Bytes frame = hexToBytes(hex);
    // Example: "0600" gives the bytes 06 00, whose XOR is 06, so the frame is 06 00 06.
    std::uint8_t check = 0;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

std::string BytesToHex(std::span<const std::uint8_t> bytes)
{
    // Indexing by the high and then the low four bits always gives uppercase digits, two per byte.
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

// This is the same XOR that HexToFrame appends, so for the hex of a whole frame whose check byte
// matches, the result is 0.
std::uint8_t xorOfHex(std::string_view hex)
{
    std::uint8_t check = 0;
    for (std::uint8_t b : hexToBytes(hex))
        check ^= b;
    return check;
}

}  // namespace kd72
