// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/Listeners.h"

namespace kd72 {

// The radio's 199 memory channels; row r is radio channel r.
inline constexpr int ChannelCount = 199;
inline constexpr int RowCount = ChannelCount + 1;  // row 0 holds the headers
inline constexpr int ColumnCount = 11;

enum Column : int {
    ColNumber = 0,
    ColRxFreq = 1,
    ColRxTone = 2,
    ColTxFreq = 3,
    ColTxTone = 4,
    ColPower = 5,
    ColBandwidth = 6,
    ColScanAdd = 7,
    ColDtmf = 8,
    ColPttId = 9,
    ColVoiceMode = 10,
};

// The texts of one row, indexed by Column; [ColNumber] is unused by the codecs.
using RowCells = std::array<std::string, ColumnCount>;

// The channel table: 200 rows by 11 columns of texts. The texts are the data;
// there is nothing behind them.
class ChannelTable {
public:
    ChannelTable();

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    // A row is a channel when its receive frequency is not empty.
    bool isChannel(int row) const { return !cell(ColRxFreq, row).empty(); }

    RowCells row(int row) const;
    // Columns 1 to 10 of `row` from `cells`; the channel number stays.
    void setRow(int row, const RowCells& cells);
    void clearRow(int row);       // columns 1 to 10
    void clearChannels();         // columns 1 to 10 of rows 1 to ChannelCount
    void swapRows(int a, int b);  // columns 1 to 10

    // `listener` hears of every change of a cell's text (not when it is set to
    // the text it has) until the subscription ends.
    Subscription onCellChanged(std::function<void(int col, int row)> listener);

private:
    std::array<RowCells, RowCount> cells_;
    Listeners<int, int> cellChanged_;
};

// A channel's number as column 0 shows it: "001" to "199".
std::string channelNumberText(int row);

// The built-in header texts of row 0.
const std::array<std::string, ColumnCount>& builtInHeaders();

}  // namespace kd72
