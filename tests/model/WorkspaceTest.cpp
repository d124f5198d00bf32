// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {
namespace {

// A workspace with a few channels, band 2 in force and changed options.
class EditedWorkspace : public testing::Test {
protected:
    // Tests the Workspace and the commands that act on it: sendallcell, which commits a typed
    // frequency using the band in force, and acceptPending for the New and Clear channels actions.
    // The EditedWorkspace fixture commits 435 into rows 1, 50 and the last row while band 1 is in
    // force. It then ticks KeyFreqExtension so band select can move to band 2, and changes other
    // options. expectChannelsEmpty checks that every data cell of every channel is empty while
    // channel numbers and headers stay.
    EditedWorkspace()
    {
        ws.bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
        ws.bands.selectEqualOrAppend(BandList::Band2Rx, "440-450MHz");
        for (int row : {1, 50, ChannelCount}) {
            ws.table.setCell(ColRxFreq, row, "435");
            // CurCol keeps its start value 1, the receive frequency column, so each pass commits
            // the cell just typed.
            ws.edit.CurRow = row;
            sendallcell(ws);
        }
        ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
        // Ticking KeyFreqExtension first enables band select; without it userSelect would be
        // ignored.
        ws.options.userSelect(OptionBox::BandSelect, 0);
        ws.options.userSelect(OptionBox::Step, 0);
        ws.options.userSelect(OptionBox::Backlight, 2);
        ws.options.setChecked(OptionFlag::KeyLock, true);
    }

    void expectChannelsEmpty() const
    {
        // Columns from ColRxFreq on hold the channel data; ColNumber is left out because channel
        // numbers stay.
        for (int row = 1; row <= ChannelCount; ++row)
            for (int col = ColRxFreq; col < ColumnCount; ++col)
                ASSERT_EQ(ws.table.cell(col, row), "") << "row " << row << " column " << col;
        EXPECT_EQ(ws.table.cell(ColNumber, 50), "050");
        EXPECT_EQ(ws.table.cell(ColRxFreq, 0), "接收频率");
    }

    Workspace ws;
};

TEST_F(EditedWorkspace, CommitUsesTheBandInForce)
{
    // The same text 435 under band 2 (440-450MHz) becomes 440.00000, the lower limit of that band.
    EXPECT_EQ(ws.table.cell(ColRxFreq, 50), "435.00000");  // band 1 when entered
    ws.table.setCell(ColTxFreq, 50, "435");
    ws.edit.CurCol = ColTxFreq;
    ws.edit.CurRow = 50;
    sendallcell(ws);
    EXPECT_EQ(ws.table.cell(ColTxFreq, 50), "440.00000");  // band 2 now
}

TEST_F(EditedWorkspace, NewResetsOptionsAndEmptiesTheTable)
{
    // PendingAction holds the action waiting for the user's OK; acceptPending carries it out and
    // leaves PendingNotice.
    ws.edit.PendingAction = PendingNewTable;
    acceptPending(ws);
    expectChannelsEmpty();
    // New resets the channel set-up options (Step to 25kHz, band 1 with its box disabled, KeyLock
    // off), while Backlight and the band lists keep their values.
    EXPECT_EQ(ws.options.selectedText(OptionBox::Step), "25kHz");
    EXPECT_EQ(ws.options.selected(OptionBox::BandSelect), Band1Item);
    EXPECT_FALSE(ws.options.enabled(OptionBox::BandSelect));
    EXPECT_FALSE(ws.options.checked(OptionFlag::KeyLock));
    EXPECT_EQ(ws.options.selected(OptionBox::Backlight), 2);
    EXPECT_EQ(ws.bands.text(BandList::Band2Rx), "440-450MHz");
    EXPECT_EQ(ws.edit.PendingAction, PendingNotice);
}

TEST_F(EditedWorkspace, ClearChannelsLeavesTheOptions)
{
    ws.edit.PendingAction = PendingClearChannels;
    acceptPending(ws);
    expectChannelsEmpty();
    EXPECT_EQ(ws.options.selected(OptionBox::Step), 0);
    EXPECT_EQ(ws.options.selected(OptionBox::BandSelect), 0);
    EXPECT_EQ(ws.edit.PendingAction, PendingNotice);
}

TEST_F(EditedWorkspace, ANoticeOkChangesNothing)
{
    // Neither code names an action, so accepting leaves the code, the table and the options as
    // they were.
    for (int code : {PendingNone, PendingNotice}) {
        ws.edit.PendingAction = code;
        acceptPending(ws);
        EXPECT_EQ(ws.edit.PendingAction, code);
        EXPECT_EQ(ws.table.cell(ColRxFreq, 1), "435.00000");
        EXPECT_EQ(ws.options.selected(OptionBox::Step), 0);
    }
}

TEST(Workspace, StartsWithChineseWordsAndNoPendingAction)
{
    const Workspace ws;
    EXPECT_EQ(ws.words, Vocabulary::forLanguage(1));
    EXPECT_EQ(ws.edit.PendingAction, PendingNone);
    EXPECT_EQ(ws.edit.CurRow, 1);
    EXPECT_EQ(ws.edit.CurCol, 1);
    EXPECT_EQ(ws.options.password(), "480713");
}

}  // namespace
}  // namespace kd72
