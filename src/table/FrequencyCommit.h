// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/ChannelTable.h"

namespace kd72 {

struct Vocabulary;

// A typed frequency (MHz) limited to the band text's limits, snapped up to the
// 5 kHz / 6.25 kHz raster and written as the nine-character frequency text.
// The text is read exactly, never through binary floating point.
// Throws ConversionError when the text or the band limits are not numbers.
std::string commitFrequency(std::string_view typed, std::string_view bandText);

// A typed frequency that lay outside the band and was stored at its edge.
struct BandMove {
    std::string typed;
    std::string stored;
    std::string bandText;

    bool operator==(const BandMove&) const = default;
};

// Commits the frequency cell (col, row) in place; says so when the typed
// value had to be moved into the band.
std::optional<BandMove> sendcell(ChannelTable& table, int col, int row, std::string_view bandText);

// Commits the current cell (col, row) and completes a newly entered channel
// row with the defaults of a new channel; for such a row it is the receive
// cell that is committed, as that is the text the transmit cell gets. A row
// without receive frequency has columns 2 to 10 cleared. A row outside
// 1..ChannelCount is left alone. On ConversionError nothing is written.
// Returns the move into the band of the frequency it committed, if any.
std::optional<BandMove> sendallcell(ChannelTable& table, int col, int row, const Vocabulary& words,
                                    std::string_view bandText);

// A newly entered channel: the receive frequency, the same as transmit
// frequency, and the defaults of columns 2 and 4 to 10.
RowCells newChannel(const std::string& rxFrequency, const Vocabulary& words);

// Copies the receive frequency into the transmit cell and writes the defaults
// of a new channel into columns 2 and 4 to 10.
void fillNewChannel(ChannelTable& table, int row, const Vocabulary& words);

}  // namespace kd72
