// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

// "FFFFFFFF": the field of an empty cell, as erased memory reads.
inline constexpr std::string_view EmptyFrequencyField = "FFFFFFFF";

// The eight hex digits of a frequency field for a committed frequency text
// "DDD.DDDDD" (packed decimal MHz digits, then the part below 1 kHz in 62.5 Hz
// units). An empty text gives "FFFFFFFF". nullopt for any text that is not in
// the committed nine-character form: it cannot be written to the radio.
std::optional<std::string> encodeFrequencyField(std::string_view text);

// The frequency text of eight hex digits of a frequency field: digits 1-6 are
// copied as they stand, byte 3 becomes the last decimals (62.5 Hz units, the
// fraction cut off). "FFFFFFFF" gives an empty text, and so does a field that
// is not eight characters or whose byte 3 is not hex.
std::string decodeFrequencyField(std::string_view field);

}  // namespace kd72
