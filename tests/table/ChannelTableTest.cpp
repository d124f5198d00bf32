// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "table/ChannelTable.h"

namespace kd72 {
namespace {

// Row 0 holds the headers, and the number column holds three-digit, zero-padded channel numbers;
// ChannelCount is the last channel row, shown as "199". A fresh table has no row that counts as a
// channel.
TEST(ChannelTable, StartsWithHeadersNumbersAndEmptyChannels)
{
    const ChannelTable table;
    EXPECT_EQ(table.cell(ColNumber, 0), "信道");
    EXPECT_EQ(table.cell(ColRxFreq, 0), "接收频率");
    EXPECT_EQ(table.cell(ColVoiceMode, 0), "信道别名");
    EXPECT_EQ(table.cell(ColNumber, 1), "001");
    EXPECT_EQ(table.cell(ColNumber, 7), "007");
    EXPECT_EQ(table.cell(ColNumber, 42), "042");
    EXPECT_EQ(table.cell(ColNumber, ChannelCount), "199");
    for (int row = 1; row <= ChannelCount; ++row)
        EXPECT_FALSE(table.isChannel(row)) << row;
}

// ColumnCount and RowCount lie one past the last column and row, so they throw std::out_of_range,
// as a negative index does for writing.
TEST(ChannelTable, RejectsCellsOutsideTheTable)
{
    ChannelTable table;
    EXPECT_THROW(table.cell(ColumnCount, 1), std::out_of_range);
    EXPECT_THROW(table.cell(1, RowCount), std::out_of_range);
    EXPECT_THROW(table.setCell(-1, 1, "x"), std::out_of_range);
}

// Records each (column, row) pair the table reports as changed; the subscription is held as a
// member for the whole life of the fixture.
class ChannelTableChanges : public testing::Test {
protected:
    ChannelTableChanges()
    {
        subscription = table.onCellChanged([this](int col, int row) { changes.emplace_back(col, row); });
    }
    ChannelTable table;
    std::vector<std::pair<int, int>> changes;
    Subscription subscription;
};

// Writing the same text twice and clearing an empty row give a single report, so a report follows
// only a real change of a cell's text.
TEST_F(ChannelTableChanges, ReportsOnlyActualChanges)
{
    table.setCell(ColRxFreq, 3, "435.00000");
    table.setCell(ColRxFreq, 3, "435.00000");
    table.clearRow(4);  // already empty
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{ColRxFreq, 3}}));
}

// clearChannels reports only the cells that held text, in row order, and leaves row 0 and the
// number column untouched.
TEST_F(ChannelTableChanges, ClearingKeepsNumbersAndHeaders)
{
    table.setCell(ColRxFreq, 1, "435.00000");
    table.setCell(ColVoiceMode, ChannelCount, "压扩");
    changes.clear();
    table.clearChannels();
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{ColRxFreq, 1}, {ColVoiceMode, ChannelCount}}));
    EXPECT_EQ(table.cell(ColNumber, 1), "001");
    EXPECT_EQ(table.cell(ColRxFreq, 0), "接收频率");
}

// setRow does not write the number column, so the "999" given for it is dropped; after the swap,
// row 5 is empty and row 6 holds the cells under its own number "006".
TEST_F(ChannelTableChanges, SwapAndSetRowLeaveChannelNumbers)
{
    RowCells cells;
    cells[ColNumber] = "999";
    cells[ColRxFreq] = "435.00000";
    cells[ColPower] = "高功率";
    table.setRow(5, cells);
    table.swapRows(5, 6);
    EXPECT_EQ(table.cell(ColNumber, 5), "005");
    EXPECT_EQ(table.cell(ColNumber, 6), "006");
    EXPECT_FALSE(table.isChannel(5));
    EXPECT_EQ(table.cell(ColRxFreq, 6), "435.00000");
    EXPECT_EQ(table.cell(ColPower, 6), "高功率");
}

}  // namespace
}  // namespace kd72
