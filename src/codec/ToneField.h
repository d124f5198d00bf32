// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

struct Vocabulary;

// The four hex digits of a tone field (code byte, type byte) for a receive
// (column 2) or transmit (column 4) tone cell. Empty, blank or TextOff give
// "FF00". nullopt when the text is not in the tone list: such a cell cannot be
// written to the radio.
std::optional<std::string> encodeRxToneField(std::string_view cellText, const Vocabulary& words);
std::optional<std::string> encodeTxToneField(std::string_view cellText, const Vocabulary& words);

// The tone-list text for a tone field. nullopt when the type nibble names no
// kind: the cell is then not written. A code byte outside its kind's range
// gives TextOff.
std::optional<std::string> decodeToneField(std::string_view field, const Vocabulary& words);

}  // namespace kd72
