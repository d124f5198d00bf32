// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/ChannelTable.h"

#include <utility>

namespace kd72 {

const std::array<std::string, ColumnCount>& builtInHeaders()
{
    // Built on the first call; the eleven texts follow the Column order.
    static const std::array<std::string, ColumnCount> headers{
        "信道",    "接收频率", "QT/DQT解码", "发射频率", "QT/DQT编码", "发射功率",
        "宽/窄带", "扫描添加", "DTMF",       "PTT ID",   "信道别名",
    };
    return headers;
}

std::string channelNumberText(int row)
{
    // Pads to three digits: 7 gives "007" and 42 gives "042"; 199 is unchanged.
    std::string text = std::to_string(row);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    return text;
}

ChannelTable::ChannelTable()
{
    // Only the headers and the channel numbers are written; every channel cell starts empty, so no
    // row is a channel, and no listener exists yet to hear of it.
    cells_[0] = builtInHeaders();
    for (int row = 1; row < RowCount; ++row)
        cells_[row][ColNumber] = channelNumberText(row);
}

// at() throws std::out_of_range for a row or column outside the table.
const std::string& ChannelTable::cell(int col, int row) const { return cells_.at(row).at(col); }

void ChannelTable::setCell(int col, int row, std::string text)
{
    std::string& current = cells_.at(row).at(col);
    if (current == text)
        return;
    current = std::move(text);
    cellChanged_.notify(col, row);
}

Subscription ChannelTable::onCellChanged(std::function<void(int col, int row)> listener)
{
    return cellChanged_.subscribe(std::move(listener));
}

RowCells ChannelTable::row(int row) const { return cells_.at(row); }

void ChannelTable::setRow(int row, const RowCells& cells)
{
    // Each cell goes through setCell, so listeners hear of each changed cell separately.
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        setCell(col, row, cells[col]);
}

void ChannelTable::clearRow(int row)
{
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        setCell(col, row, {});
}

void ChannelTable::clearChannels()
{
    for (int row = 1; row <= ChannelCount; ++row)
        clearRow(row);
}

void ChannelTable::swapRows(int a, int b)
{
    // A copy of row a is kept, since setRow(a, ...) overwrites it; the channel numbers in column 0
    // stay with their rows.
    const RowCells first = row(a);
    setRow(a, row(b));
    setRow(b, first);
}

}  // namespace kd72
