// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "GridHarness.h"

namespace kd72::testing {
namespace {

class RowOperationsTest : public ::testing::Test {
protected:
    GridHarness g;
};

TEST_F(RowOperationsTest, MoveDownThreeTimesTakesTheChannelAlongAndLeavesTheSelection)
{
    // The click opens the frequency editor on row 1. The focus then leaves the grid, as it does
    // when a move button is used.
    g.putChannel(1, "435.00000");
    g.clickCell(ColRxFreq, 1);
    ASSERT_TRUE(g.visible(Editor::Frequency));
    const RowCells channel = g.ws.table.row(1);
    g.focusElsewhere();

    for (int i = 0; i < 3; ++i) {
        // A repaint after each move lets the editing rules check whether the editor still covers
        // its cell.
        g.rows.moveDown();
        g.paint();
    }

    // CurRow follows the channel to row 4 while the grid selection stays on row 1 without a single
    // move, and the channel takes its new place's number, 004.
    EXPECT_EQ(g.ws.edit.CurRow, 4);
    EXPECT_EQ(g.gridRow(), 1);
    EXPECT_EQ(g.moves, 0);
    RowCells expected = channel;
    expected[ColNumber] = "004";
    EXPECT_EQ(g.ws.table.row(4), expected);
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(g.ws.table.isChannel(row)) << "row " << row;
    EXPECT_FALSE(g.visible(Editor::Frequency)) << "its cell is no longer under it";
    // Hiding the editor keeps its text.
    EXPECT_EQ(g.frequency, "435.00000");
}

TEST_F(RowOperationsTest, MovesSwapWithTheNeighbour)
{
    g.putChannel(5, "435.00000");
    g.putChannel(6, "436.00000");
    g.clickCell(ColPower, 6);  // TextLow on the channel that moves
    // The moving channel and its neighbour trade places whole, and CurRow follows the moved
    // channel to row 5.
    g.rows.moveUp();
    EXPECT_EQ(g.cell(ColRxFreq, 5), "436.00000");
    EXPECT_EQ(g.cell(ColPower, 5), g.ws.words.TextLow);
    EXPECT_EQ(g.cell(ColRxFreq, 6), "435.00000");
    EXPECT_EQ(g.ws.edit.CurRow, 5);
}

// name labels the instance; row is the clicked row; channel says whether that row holds a channel;
// down is the direction of the refused move.
struct RefusedCase {
    const char* name;
    int row;
    bool channel;
    bool down;
};

class RefusedMoveTest : public RowOperationsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedMoveTest, OnlyCommits)
{
    const RefusedCase& c = GetParam();
    if (c.channel)
        g.putChannel(c.row, "435.00000");
    // A channel on the opposite side of the row from the move's direction, which must be left
    // unchanged.
    g.putChannel(c.down ? c.row - 1 : c.row + 1, "440.00000");
    g.clickCell(ColRxFreq, c.row);
    // Uncommitted text in the cell: a refused move still commits "435" to "435.00000", and an
    // empty cell stays empty.
    g.ws.table.setCell(ColRxFreq, c.row, c.channel ? "435" : "");
    const RowCells neighbour = g.ws.table.row(c.down ? c.row - 1 : c.row + 1);

    c.down ? g.rows.moveDown() : g.rows.moveUp();

    EXPECT_EQ(g.ws.edit.CurRow, c.row);
    EXPECT_EQ(g.cell(ColRxFreq, c.row), c.channel ? "435.00000" : "");
    EXPECT_EQ(g.ws.table.row(c.down ? c.row - 1 : c.row + 1), neighbour);
}

// Covers up from the first row, down from the last row, and either direction from a row that holds
// no channel.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedMoveTest,
                         ::testing::Values(RefusedCase{"UpFromRow1", 1, true, false},
                                           RefusedCase{"DownFromRow199", ChannelCount, true, true},
                                           RefusedCase{"UpOnAnEmptyCell", 5, false, false},
                                           RefusedCase{"DownOnAnEmptyCell", 5, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowOperationsTest, DeleteEmptiesTheRowAndHidesTheEditors)
{
    g.putChannel(3, "435.00000");
    g.putChannel(4, "436.00000");
    g.clickCell(ColRxFreq, 3);
    // Only row 3 is emptied; its number stays, the channel below stays in place, and the frequency
    // editor's text is cleared.
    g.rows.deleteChannel();
    EXPECT_FALSE(g.ws.table.isChannel(3));
    EXPECT_EQ(g.cell(ColPower, 3), "");
    EXPECT_EQ(g.cell(ColNumber, 3), "003");
    EXPECT_EQ(g.cell(ColRxFreq, 4), "436.00000");
    EXPECT_EQ(g.frequency, "");
    EXPECT_FALSE(g.openEditor());
}

// Rows `first`..`last` as they stand, to compare after a shift.
std::vector<RowCells> rows(const ChannelTable& table, int first, int last)
{
    std::vector<RowCells> result;
    for (int row = first; row <= last; ++row) {
        RowCells cells = table.row(row);
        cells[ColNumber].clear();  // the number belongs to the place, not the channel
        result.push_back(cells);
    }
    return result;
}

TEST_F(RowOperationsTest, InsertCommitsTheTypedValueAndShiftsEveryChannelBelowDown)
{
    g.putChannel(3, "435.00000");
    g.putChannel(4, "436.00000");
    g.putChannel(198, "469.00000");
    g.clickCell(ColRxFreq, 3);
    // The raw "437" is committed to "437.00000" before the shift, so it arrives at row 4
    // committed.
    g.ws.table.setCell(ColRxFreq, 3, "437");  // typed, not yet committed
    const auto below = rows(g.ws.table, 4, 198);

    ASSERT_TRUE(g.rows.insertChannel());

    EXPECT_FALSE(g.ws.table.isChannel(3));
    EXPECT_EQ(g.cell(ColPower, 3), "");
    EXPECT_EQ(g.cell(ColNumber, 3), "003");
    EXPECT_EQ(g.cell(ColRxFreq, 4), "437.00000");
    // Rows 4 to 198 now stand at 5 to 199, and row 3 is left empty with its number, while CurRow
    // stays 3.
    EXPECT_EQ(rows(g.ws.table, 5, ChannelCount), below);
    EXPECT_EQ(g.ws.edit.CurRow, 3);
    EXPECT_EQ(g.frequency, "");
    EXPECT_FALSE(g.openEditor());
}

TEST_F(RowOperationsTest, InsertRefusesToPushChannel199OutOfTheRadio)
{
    g.putChannel(3, "435.00000");
    // Because row 199 holds a channel, inserting would push it out; insertChannel returns false
    // and no row changes.
    g.putChannel(ChannelCount, "469.00000");
    g.clickCell(ColRxFreq, 3);
    const auto before = rows(g.ws.table, 1, ChannelCount);

    EXPECT_FALSE(g.rows.insertChannel());
    EXPECT_EQ(rows(g.ws.table, 1, ChannelCount), before);
}

TEST_F(RowOperationsTest, RemoveTakesTheChannelOutAndShiftsEveryChannelBelowUp)
{
    g.putChannel(3, "435.00000");
    g.putChannel(4, "436.00000");
    g.putChannel(ChannelCount, "469.00000");
    g.clickCell(ColPower, 3);
    const auto below = rows(g.ws.table, 4, ChannelCount);

    // Rows 4 to 199 move up to rows 3 to 198. Row 199 is emptied but keeps its number, and the
    // frequency text shows row 3's new channel, 436.00000.
    g.rows.removeChannel();

    EXPECT_EQ(rows(g.ws.table, 3, ChannelCount - 1), below);
    EXPECT_FALSE(g.ws.table.isChannel(ChannelCount));
    EXPECT_EQ(g.cell(ColNumber, ChannelCount), "199");
    EXPECT_EQ(g.ws.edit.CurRow, 3);
    EXPECT_EQ(g.frequency, "436.00000");
    EXPECT_FALSE(g.openEditor());
}

}  // namespace
}  // namespace kd72::testing
