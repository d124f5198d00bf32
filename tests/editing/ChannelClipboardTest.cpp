// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "editing/ChannelClipboard.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {
namespace {

// The workspace the clipboard works on: band 1 in force, Simplified Chinese words.
class Clipboard : public testing::Test {
protected:
    // Puts band 1's 400-470MHz list in force and fills rows 1 and 3 with channels whose tone,
    // power and voice-mode cells differ from a new channel's, so that copying shows each column's
    // value. Row 2 stays empty.
    Clipboard()
    {
        ws.bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
        ws.table.setRow(1, newChannel("435.00000", ws.words));
        ws.table.setCell(ColTxTone, 1, "D023N");
        ws.table.setCell(ColPower, 1, ws.words.TextLow);
        ws.table.setRow(3, newChannel("446.00625", ws.words));
        ws.table.setCell(ColRxTone, 3, "88.5");
        ws.table.setCell(ColVoiceMode, 3, ws.words.TextScrambler);
    }

    // A whole row, number cell included, for comparing against an expected RowCells.
    RowCells row(int r) const { return ws.table.row(r); }

    Workspace ws;
};

TEST_F(Clipboard, CopiesTheGridsColumnsSeparatedByTabs)
{
    // Rows 1 to 3 inclusive: each line is the number and ten more cells, tab-separated and ended
    // by a bare LF. The empty row 2 still gives its number and ten empty cells.
    EXPECT_EQ(copiedChannels(ws.table, 1, 3),
              "001\t435.00000\t禁用\t435.00000\tD023N\t低功率\t宽带\t启用\t禁用\t启用\t禁用\n"
              "002\t\t\t\t\t\t\t\t\t\t\n"
              "003\t446.00625\t88.5\t446.00625\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t扰频\n");
}

TEST_F(Clipboard, WhatWasCopiedPastesBackAsItWas)
{
    const std::string copied = copiedChannels(ws.table, 1, 3);
    // Three lines pasted from row 10 land on rows 10, 11 and 12, so lastRow is the last row
    // written, not the one after it.
    const PasteOutcome outcome = pasteChannels(ws, 10, copied);
    EXPECT_EQ(outcome.pasted, 3);
    EXPECT_EQ(outcome.lastRow, 12);
    EXPECT_TRUE(outcome.refused.empty());
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(copiedChannels(ws.table, r + 9, r + 9).substr(3), copiedChannels(ws.table, r, r).substr(3)) << r;
}

TEST_F(Clipboard, PastedValuesGoThroughTheRulesOfTyping)
{
    // A spreadsheet's rows: no channel numbers, CR LF, words of other
    // languages and cases, "67" for "67.0", frequencies to commit, empty
    // cells for what a new channel gets.
    const std::string text = "435.0001\tOFF\t\td023i\tlow\tNarrow\t關閉\tON\t\tComp\r\n"
                             "500\t67\t145\t\t\t\t\t\t\t\r\n";
    // Neither line starts with a number, so the first field is the receive frequency. "500" is
    // outside the 400-470 band and commits to 470.00000, and "145" commits to 400.00000. The empty
    // transmit frequency of the first line takes the committed receive frequency, 435.00500.
    const PasteOutcome outcome = pasteChannels(ws, 5, text);
    EXPECT_TRUE(outcome.refused.empty());
    EXPECT_EQ(outcome.pasted, 2);
    const RowCells expected5{"005",  "435.00500", "禁用", "435.00500", "D023I", "低功率",
                             "窄带", "禁用",      "启用", "启用",      "压扩"};
    EXPECT_EQ(row(5), expected5);
    const RowCells expected6{"006",  "470.00000", "67.0", "400.00000", "禁用", "高功率",
                             "宽带", "启用",      "禁用", "启用",      "禁用"};
    EXPECT_EQ(row(6), expected6);
}

TEST_F(Clipboard, BadLinesAreListedAndLeaveTheirChannelsAsTheyWere)
{
    const RowCells before2 = row(2);
    const RowCells before3 = row(3);
    const std::string text = "001\t440.00000\t禁用\t440.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"
                             "002\t441.00000\t66.6\t441.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"
                             "003\t442.00000\t禁用\t442.00000\t禁用\tloud\t宽带\t启用\t禁用\t启用\t禁用\n"
                             "004\tfour\t禁用\t442.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"
                             "005\t443.00000\t禁用\n"
                             "006\t444.00000\t禁用\t444.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n";
    const PasteOutcome outcome = pasteChannels(ws, 1, text);
    EXPECT_EQ(outcome.pasted, 2);
    EXPECT_EQ(ws.table.cell(ColRxFreq, 1), "440.00000");
    EXPECT_EQ(row(2), before2);
    EXPECT_EQ(row(3), before3);
    EXPECT_TRUE(ws.table.cell(ColRxFreq, 4).empty());
    EXPECT_TRUE(ws.table.cell(ColRxFreq, 5).empty());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 6), "444.00000");
    // Each refusal holds the line's number, its first field and the reason; the column-count
    // reason carries the count found, 3.
    const std::vector<UserMessage> refused{
        {IdPasteLine, {2, "002", UserMessage{IdPasteNotTone, {"66.6"}}}},
        {IdPasteLine, {3, "003", UserMessage{IdPasteNotWord, {"发射功率", "loud"}}}},
        {IdPasteLine, {4, "004", UserMessage{IdNotANumber, {"four", "'four' is not a valid floating point value"}}}},
        {IdPasteLine, {5, "005", UserMessage{IdPasteColumnCount, {3}}}},
    };
    EXPECT_EQ(outcome.refused, refused);
}

TEST_F(Clipboard, ALineWithoutReceiveFrequencyEmptiesItsChannel)
{
    // An empty receive frequency clears the whole row except its number, even though the power
    // cell holds a valid word.
    const PasteOutcome outcome = pasteChannels(ws, 3, "\t\t\t\t高功率\t\t\t\t\t\n");
    EXPECT_EQ(outcome.pasted, 1);
    EXPECT_EQ(row(3), (RowCells{"003"}));
}

TEST_F(Clipboard, AHeaderLineIsPassedOverAndLinesBeyondTheLastChannelAreCounted)
{
    std::string text;
    // The header line is built from row 0's cells, in column order and tab-joined, as a
    // spreadsheet copy of the grid would be.
    for (int col = ColNumber; col < ColumnCount; ++col)
        text += (col == ColNumber ? "" : "\t") + ws.table.cell(col, 0);
    text += "\n";
    for (int i = 0; i < 4; ++i)
        text += "450\t\t\t\t\t\t\t\t\t\n";
    // Starting at the second-to-last channel, the header is skipped, two lines fill the last two
    // rows, and the other two are counted in a single beyond-the-last-channel message with the
    // count 2.
    const PasteOutcome outcome = pasteChannels(ws, ChannelCount - 1, text);
    EXPECT_EQ(outcome.pasted, 2);
    EXPECT_EQ(outcome.lastRow, ChannelCount);
    EXPECT_EQ(ws.table.cell(ColRxFreq, ChannelCount - 1), "450.00000");
    EXPECT_EQ(outcome.refused, std::vector<UserMessage>{UserMessage(IdPasteBeyondLastChannel, {2})});
}

TEST_F(Clipboard, WithoutABandInForceEveryFrequencyIsRefusedSayingSo)
{
    // The option is checked before the band is picked, so that selecting item 0 of BandSelect
    // takes effect.
    ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
    ws.options.programSelect(OptionBox::BandSelect, 0);  // band 2, whose list is empty
    const PasteOutcome outcome = pasteChannels(ws, 7, "435\t\t\t\t\t\t\t\t\t\n");
    EXPECT_EQ(outcome.pasted, 0);
    ASSERT_EQ(outcome.refused.size(), 1u);
    // arguments[2] of an IdPasteLine message is the reason, after the line number and the first
    // field.
    const auto& why = std::get<UserMessage>(outcome.refused[0].arguments[2].value);
    EXPECT_EQ(why.id, IdNoBandSelected);
    EXPECT_TRUE(ws.table.cell(ColRxFreq, 7).empty());
}

}  // namespace
}  // namespace kd72
