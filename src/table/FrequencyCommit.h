#pragma once

#include <string>
#include <string_view>

namespace kd72 {

class ChannelTable;
struct Vocabulary;

// A typed frequency (MHz) limited to the band text's limits, snapped up to the
// 5 kHz / 6.25 kHz raster and written as the nine-character frequency text.
// Throws ConversionError when the text or the band limits are not numbers.
std::string commitFrequency(std::string_view typed, std::string_view bandText);

// Commits the frequency cell (col, row) in place.
void sendcell(ChannelTable& table, int col, int row, std::string_view bandText);

// Commits the current cell (col, row) and completes a newly entered channel
// row with the defaults of a new channel; for such a row it is the receive
// cell that is committed, as that is the text the transmit cell gets. A row
// without receive frequency has columns 2 to 10 cleared. A row outside
// 1..ChannelCount is left alone. On ConversionError nothing is written.
void sendallcell(ChannelTable& table, int col, int row, const Vocabulary& words, std::string_view bandText);

// Copies the receive frequency into the transmit cell and writes the defaults
// of a new channel into columns 2 and 4 to 10.
void fillNewChannel(ChannelTable& table, int row, const Vocabulary& words);

}  // namespace kd72
