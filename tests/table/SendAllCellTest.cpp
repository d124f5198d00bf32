// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "table/ChannelTable.h"
#include "table/FrequencyCommit.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

// The band every commit here is clamped to, with 400 and 470 MHz as its limits.
constexpr const char* Band = "400-470MHz";

class SendAllCell : public testing::Test {
protected:
    // Uses the fixture's words at the moment of the call, so a test can change the language before
    // it commits.
    void commitAt(int col, int row) { sendallcell(table, col, row, words, Band); }
    // The row a commit makes from a lone receive frequency: the same committed text in both
    // frequency cells and the vocabulary's words in a fixed order. The number cell is left empty
    // because channelCells blanks it.
    RowCells expectedNewChannel(const std::string& frequency) const
    {
        return {"",           frequency,     words.TextOff, frequency,    words.TextOff, words.TextHigh, words.TextWide,
                words.TextOn, words.TextOff, words.TextOn,  words.TextOff};
    }
    // The number cell is blanked so that any row can be compared with expectedNewChannel, whatever
    // its channel number.
    RowCells channelCells(int row) const
    {
        RowCells cells = table.row(row);
        cells[ColNumber].clear();
        return cells;
    }

    ChannelTable table;
    Vocabulary words = Vocabulary::forLanguage(1);
};

// Committing a row that has only a receive frequency fills in the rest: "435" becomes "435.00000"
// in both frequency cells.
TEST_F(SendAllCell, CompletesANewRowWithTheDefaultWords)
{
    table.setCell(ColRxFreq, 12, "435");
    commitAt(ColRxFreq, 12);
    EXPECT_EQ(channelCells(12), expectedNewChannel("435.00000"));
}

// The words come from language 2, and "400.0123" is raised to 400.01250, the first raster point at
// or above it.
TEST_F(SendAllCell, CompletesANewRowInTheCurrentLanguage)
{
    words = Vocabulary::forLanguage(2);
    table.setCell(ColRxFreq, 1, "400.0123");
    commitAt(ColRxFreq, 1);
    EXPECT_EQ(channelCells(1), expectedNewChannel("400.01250"));
}

TEST_F(SendAllCell, CommitsTheReceiveCellOfANewRowWhateverCellIsCurrent)
{
    // A receive frequency without settings, current cell elsewhere in the row:
    // the text copied into the transmit cell is the committed one.
    table.setCell(ColRxFreq, 3, "435");
    commitAt(ColPower, 3);
    EXPECT_EQ(channelCells(3), expectedNewChannel("435.00000"));
}

// ConversionError is thrown before anything is written, so the row keeps "43x" and is otherwise
// empty.
TEST_F(SendAllCell, KeepsTheTypedTextAndWritesNothingWhenItIsNoNumber)
{
    table.setCell(ColRxFreq, 2, "43x");
    EXPECT_THROW(commitAt(ColRxFreq, 2), ConversionError);
    RowCells expected{};
    expected[ColRxFreq] = "43x";
    EXPECT_EQ(channelCells(2), expected);
}

// Once the row is a channel, only the transmit cell is committed: "440.001" moves up to
// "440.00500", and the receive cell and the words stay.
TEST_F(SendAllCell, CommitsOnlyTheTransmitCellOfACompleteChannel)
{
    table.setCell(ColRxFreq, 4, "435");
    commitAt(ColRxFreq, 4);
    table.setCell(ColTxFreq, 4, "440.001");
    commitAt(ColTxFreq, 4);
    RowCells expected = expectedNewChannel("435.00000");
    expected[ColTxFreq] = "440.00500";
    EXPECT_EQ(channelCells(4), expected);
}

// The transmit cell is clamped to the same band, so 480 becomes the upper limit 470.00000 while
// the receive cell stays.
TEST_F(SendAllCell, CommitsATransmitCellBeyondTheBand)
{
    table.setRow(4, expectedNewChannel("435.00000"));
    table.setCell(ColTxFreq, 4, "480");
    commitAt(ColTxFreq, 4);
    EXPECT_EQ(table.cell(ColTxFreq, 4), "470.00000");
    EXPECT_EQ(table.cell(ColRxFreq, 4), "435.00000");
}

// "4,5" is not read as a number, so the commit throws and the cell keeps the typed text.
TEST_F(SendAllCell, ATransmitCellThatIsNoNumberKeepsItsText)
{
    table.setRow(4, expectedNewChannel("435.00000"));
    table.setCell(ColTxFreq, 4, "4,5");
    EXPECT_THROW(commitAt(ColTxFreq, 4), ConversionError);
    EXPECT_EQ(table.cell(ColTxFreq, 4), "4,5");
}

// A row with an empty receive cell is no channel, so a commit from any of its cells empties
// columns 2 to 10, including a leftover transmit frequency.
TEST_F(SendAllCell, ClearsColumnsTwoToTenOfARowWithoutReceiveFrequency)
{
    RowCells leftovers = expectedNewChannel("");
    leftovers[ColTxFreq] = "440.00000";
    table.setRow(9, leftovers);
    commitAt(ColRxTone, 9);
    EXPECT_EQ(channelCells(9), RowCells{});
}

TEST_F(SendAllCell, LeavesAChannelAlone)
{
    // Current cell a word of a complete channel: nothing to commit.
    table.setRow(5, expectedNewChannel("435.00000"));
    commitAt(ColPower, 5);
    EXPECT_EQ(channelCells(5), expectedNewChannel("435.00000"));
}

// Row 0, row -1 and RowCount are not channel rows, so the commit returns without throwing or
// writing, and the header row keeps what was set.
TEST_F(SendAllCell, IgnoresACurrentRowOutsideTheChannels)
{
    table.setCell(ColRxFreq, 0, "");  // a header a language pack left empty
    table.setCell(ColRxTone, 0, "QT");
    for (int row : {0, -1, RowCount})
        commitAt(ColRxFreq, row);
    EXPECT_EQ(table.cell(ColRxTone, 0), "QT");
}

// sendcell clamps to whatever band text it is given, so with 440-480MHz "435" rises to 440.00000;
// an empty band text throws and leaves the typed "435".
TEST(SendCell, UsesTheBandTextItIsGiven)
{
    ChannelTable table;
    table.setCell(ColRxFreq, 1, "435");
    sendcell(table, ColRxFreq, 1, "440-480MHz");
    EXPECT_EQ(table.cell(ColRxFreq, 1), "440.00000");
    table.setCell(ColRxFreq, 1, "435");
    EXPECT_THROW(sendcell(table, ColRxFreq, 1, ""), ConversionError);
    EXPECT_EQ(table.cell(ColRxFreq, 1), "435");
}

}  // namespace
}  // namespace kd72
