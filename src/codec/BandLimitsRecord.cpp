// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/BandLimitsRecord.h"

#include <algorithm>

#include "codec/RecordDecodeError.h"

namespace kd72 {

namespace {

constexpr std::size_t RecordLength = 32;
// Only digits 1-3 and 5-7 of each pair are used; digits 4 and 8 are skipped.
constexpr std::size_t PairLength = 8;  // upper limit, then lower limit

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::array<std::string, 4> decodeBandLimits(std::string_view record)
{
    if (record.size() != RecordLength)
        throw RecordDecodeError("band limits record is not 32 hex digits");
    std::array<std::string, 4> bands;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string_view pair = record.substr(i * PairLength, PairLength);
        // Lower limit first: the pair "47004000" gives "400-470MHz".
        bands[i].append(pair.substr(4, 3)).append("-").append(pair.substr(0, 3)).append("MHz");
    }
    return bands;
}

// A record shorter than three characters counts as holding no limits.
bool bandLimitsPresent(std::string_view record) { return record.size() >= 3 && record.substr(0, 3) != "FFF"; }

bool isReportedBand(std::string_view bandText)
{
    // Positions 0-2 and 4-6 must be decimal digits, so UnreportedBandText and any text with a hex
    // letter are rejected.
    return bandText.size() == 10 && bandText[3] == '-' && bandText.substr(7) == "MHz" &&
           std::all_of(bandText.begin(), bandText.begin() + 3, isDigit) &&
           std::all_of(bandText.begin() + 4, bandText.begin() + 7, isDigit);
}

}  // namespace kd72
