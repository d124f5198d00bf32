// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kd72 {

// "FFF-FFFMHz": the band text of a radio that reports no limits.
inline constexpr std::string_view UnreportedBandText = "FFF-FFFMHz";

// The four band texts (band 1 RX, band 1 TX, band 2 RX, band 2 TX) of the 32
// data digits of the band limits record; digits are copied as they stand.
// Throws RecordDecodeError unless the record is 32 characters.
std::array<std::string, 4> decodeBandLimits(std::string_view record);

// False when the first three data digits are "FFF": the radio holds no limits.
bool bandLimitsPresent(std::string_view record);

// Whether a decoded band text is a real range ("DDD-DDDMHz", decimal digits
// only) that may go into a list; a pair of erased "F" digits is not.
bool isReportedBand(std::string_view bandText);

}  // namespace kd72
