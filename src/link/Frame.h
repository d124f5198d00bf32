// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kd72 {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a command written as hex text, followed by its check byte (the
// XOR of all of them). A trailing odd digit is ignored; a character that is no
// hex digit counts as 0.
Bytes HexToFrame(std::string_view hex);

// Each byte as two uppercase hex digits, in order.
std::string BytesToHex(std::span<const std::uint8_t> bytes);

// The XOR of the bytes written by the hex digit pairs of `hex`.
std::uint8_t xorOfHex(std::string_view hex);

}  // namespace kd72
