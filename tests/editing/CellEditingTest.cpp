// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "GridHarness.h"
#include "base/NumberText.h"

namespace kd72::testing {
namespace {

// w's initializer reads g.ws, and members are initialized in declaration order, so w must stay
// declared after g.
class CellEditingTest : public ::testing::Test {
protected:
    GridHarness g;
    const Vocabulary& w = g.ws.words;
};

// --- the two-valued columns ---

struct ToggleCase {
    // A column with pointers to its two vocabulary words; start is the word putChannel writes.
    int col;
    std::string Vocabulary::*start;
    std::string Vocabulary::*other;
};

class ToggleTest : public CellEditingTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, EveryClickTogglesAlsoOnTheCurrentCell)
{
    const auto [col, start, other] = GetParam();
    g.putChannel(3, "435.00000");
    ASSERT_EQ(g.cell(col, 3), w.*start);

    // The three clicks alternate the words. The second and third land on the cell that is already
    // current and still toggle, and no click opens an editor.
    const std::string expected[] = {w.*other, w.*start, w.*other};
    for (const std::string& text : expected) {
        g.clickCell(col, 3);
        EXPECT_EQ(g.cell(col, 3), text);
        EXPECT_FALSE(g.openEditor());
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, ToggleTest,
                         ::testing::Values(ToggleCase{ColPower, &Vocabulary::TextHigh, &Vocabulary::TextLow},
                                           ToggleCase{ColBandwidth, &Vocabulary::TextWide, &Vocabulary::TextNarrow},
                                           ToggleCase{ColScanAdd, &Vocabulary::TextOn, &Vocabulary::TextOff},
                                           ToggleCase{ColDtmf, &Vocabulary::TextOff, &Vocabulary::TextOn},
                                           ToggleCase{ColPttId, &Vocabulary::TextOn, &Vocabulary::TextOff}));

TEST_F(CellEditingTest, AWordOfAnotherLanguageTogglesToTheFirstWord)
{
    g.putChannel(2, "435.00000");
    g.ws.table.setCell(ColPower, 2, "High");
    // A text that is neither of the current vocabulary's power words is replaced by the first
    // word, TextHigh, rather than toggled.
    g.clickCell(ColPower, 2);
    EXPECT_EQ(g.cell(ColPower, 2), w.TextHigh);
}

TEST_F(CellEditingTest, ClickOnAnEmptyRowChangesNothingAndOpensNothing)
{
    // The receive frequency column is skipped because a click there opens the frequency editor
    // even on an empty row.
    for (int col = ColRxTone; col < ColumnCount; ++col) {
        if (col == ColRxFreq)
            continue;
        g.clickCell(col, 5);
        EXPECT_FALSE(g.openEditor()) << "column " << col;
        EXPECT_EQ(g.cell(col, 5), "") << "column " << col;
    }
}

struct MoveOntoPowerCase {
    const char* name;
    GridKey key;
    int fromRow;
    int toRow;
    bool toggles;
};

class MoveOntoPowerTest : public CellEditingTest, public ::testing::WithParamInterface<MoveOntoPowerCase> {};

// The two clicks leave the power cell current with TextHigh in it. Arrow keys move one row without
// toggling the cell they arrive at, while PageDown and PageUp, moving between rows 1 and 19,
// toggle it to TextLow; either way no skip is left pending.
TEST_P(MoveOntoPowerTest, OnlyArrowsSkipTheToggle)
{
    const MoveOntoPowerCase& c = GetParam();
    g.putChannel(c.fromRow, "435.00000");
    g.putChannel(c.toRow, "436.00000");
    g.clickCell(ColPower, c.fromRow);
    g.clickCell(ColPower, c.fromRow);  // back to TextHigh

    g.pressKey(c.key);

    ASSERT_EQ(g.gridRow(), c.toRow);
    EXPECT_EQ(g.cell(ColPower, c.toRow), c.toggles ? w.TextLow : w.TextHigh);
    EXPECT_FALSE(g.ws.edit.SkipToggle);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveOntoPowerTest,
                         ::testing::Values(MoveOntoPowerCase{"Down", GridKey::Down, 1, 2, false},
                                           MoveOntoPowerCase{"Up", GridKey::Up, 2, 1, false},
                                           MoveOntoPowerCase{"PageDown", GridKey::PageDown, 1, 19, true},
                                           MoveOntoPowerCase{"PageUp", GridKey::PageUp, 19, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditingTest, AClickAfterAnArrowMoveToggles)
{
    g.putChannel(1, "435.00000");
    g.putChannel(2, "436.00000");
    g.clickCell(ColPower, 1);
    g.pressKey(GridKey::Down);
    EXPECT_EQ(g.cell(ColPower, 2), w.TextHigh);
    g.clickCell(ColPower, 2);
    EXPECT_EQ(g.cell(ColPower, 2), w.TextLow);
}

TEST_F(CellEditingTest, AnArrowThatCannotMoveLeavesTheNextClickToggling)
{
    g.putChannel(1, "435.00000");
    g.clickCell(ColPower, 1);  // TextLow
    g.pressKey(GridKey::Up);   // row 1 is the top: no move, no click
    g.clickCell(ColPower, 1);
    EXPECT_EQ(g.cell(ColPower, 1), w.TextHigh);
}

// A column and the editor a wheel move should open there; none is expected for the toggling
// columns.
struct WheelCase {
    int col;
    std::optional<Editor> opens;
};

class WheelTest : public CellEditingTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, WheelMovesOneRowAndOpensWithoutToggling)
{
    // From row 7, one wheel step moves the grid and the current row to 8 and opens the column's
    // editor, if it has one. Every cell of row 8 stays as it was, the power cell included.
    const WheelCase& c = GetParam();
    g.putChannel(7, "435.00000");
    g.putChannel(8, "436.00000");
    g.clickCell(c.col, 7);
    const RowCells before = g.ws.table.row(8);

    g.turnWheel(true);

    EXPECT_EQ(g.gridRow(), 8);
    EXPECT_EQ(g.ws.edit.CurRow, 8);
    EXPECT_EQ(g.openEditor(), c.opens);
    EXPECT_EQ(g.ws.table.row(8), before);
    EXPECT_FALSE(g.ws.edit.SkipToggle);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, WheelTest,
                         ::testing::Values(WheelCase{ColPower, std::nullopt},
                                           WheelCase{ColPttId, std::nullopt},
                                           WheelCase{ColRxTone, Editor::Tone},
                                           WheelCase{ColTxFreq, Editor::Frequency},
                                           WheelCase{ColVoiceMode, Editor::Mode}));
// clang-format on

TEST_F(CellEditingTest, WheelAtTheLastRowNeitherMovesNorSkipsTheNextToggle)
{
    g.putChannel(ChannelCount, "435.00000");
    // This click turns the last row's power to TextLow. The wheel cannot move past the last row,
    // so the next click toggles it back to TextHigh.
    g.clickCell(ColPower, ChannelCount);
    g.turnWheel(true);
    EXPECT_EQ(g.gridRow(), ChannelCount);
    g.clickCell(ColPower, ChannelCount);
    EXPECT_EQ(g.cell(ColPower, ChannelCount), w.TextHigh);
}

// --- opening cells ---

TEST_F(CellEditingTest, ReceiveCellOpensTheFrequencyEditorEvenOnAnEmptyRow)
{
    g.clickCell(ColRxFreq, 9);
    EXPECT_EQ(g.openEditor(), Editor::Frequency);
    EXPECT_EQ(g.frequency, "");
    EXPECT_EQ(g.editorTop(Editor::Frequency), *g.cellTop(ColRxFreq, 9) + 2);
    EXPECT_EQ(g.focus, Focus::Grid) << "shown, not focused";

    g.clickCell(ColTxFreq, 9);
    EXPECT_FALSE(g.openEditor()) << "no transmit frequency without a channel";
}

// The lists open on the cell's text, and EditRow keeps row 4 for the later write.
TEST_F(CellEditingTest, ListsOpenOnTheirCellsTextAndRememberTheRow)
{
    g.putChannel(4, "435.00000");
    g.ws.table.setCell(ColTxTone, 4, "D023N");
    g.ws.table.setCell(ColVoiceMode, 4, w.TextScrambler);

    g.clickCell(ColTxTone, 4);
    EXPECT_EQ(g.openEditor(), Editor::Tone);
    EXPECT_EQ(g.listText(Editor::Tone), "D023N");
    EXPECT_EQ(g.ws.edit.EditRow, 4);

    g.clickCell(ColVoiceMode, 4);
    EXPECT_EQ(g.openEditor(), Editor::Mode);
    EXPECT_EQ(g.listText(Editor::Mode), w.TextScrambler);
}

TEST_F(CellEditingTest, ToneIsWrittenOnChoosingAndTheListHidesOnFocusLoss)
{
    g.putChannel(4, "435.00000");
    g.clickCell(ColRxTone, 4);

    g.chooseTone("D023N");
    EXPECT_EQ(g.cell(ColRxTone, 4), "D023N") << "written before the focus goes";
    EXPECT_TRUE(g.visible(Editor::Tone));

    g.focusElsewhere();
    EXPECT_FALSE(g.visible(Editor::Tone));
    EXPECT_EQ(g.cell(ColRxTone, 4), "D023N");
}

TEST_F(CellEditingTest, ModeIsWrittenOnlyWhenTheListLosesFocusToItsOwnCell)
{
    g.putChannel(4, "435.00000");
    g.putChannel(5, "436.00000");
    g.clickCell(ColVoiceMode, 4);
    // Choosing a mode alone writes nothing. The write waits for the focus to leave the list and
    // goes to the remembered row 4, not to row 5.
    g.chooseMode(w.TextComp);
    EXPECT_EQ(g.cell(ColVoiceMode, 4), w.TextOff);

    g.clickCell(ColVoiceMode, 5);  // the focus leaves the list before the move
    EXPECT_EQ(g.cell(ColVoiceMode, 4), w.TextComp);
    EXPECT_EQ(g.cell(ColVoiceMode, 5), w.TextOff);
}

// --- the frequency editor ---

struct KeysCase {
    std::string keys;
    std::string text;
};

class FrequencyKeysTest : public CellEditingTest, public ::testing::WithParamInterface<KeysCase> {};

// Each case types its keys into row 2's receive editor. The filter keeps digits and a single point
// and drops a point after two digits ("43.5" gives "435"). It drops digits past the fifth decimal
// ("435.0125099" gives "435.01250") and applies backspace ("4351\b.5" gives "435.5").
TEST_P(FrequencyKeysTest, FilterAndEveryKeyReleaseCopiesIntoTheCell)
{
    g.clickCell(ColRxFreq, 2);
    g.clickIntoEditor(Editor::Frequency);
    g.typeInEditor(GetParam().keys);
    EXPECT_EQ(g.frequency, GetParam().text);
    EXPECT_EQ(g.cell(ColRxFreq, 2), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, FrequencyKeysTest,
                         ::testing::Values(KeysCase{"435.", "435."},
                                           KeysCase{"43.5", "435"},
                                           KeysCase{".", ""},
                                           KeysCase{"435..1", "435.1"},
                                           KeysCase{"435.1.2", "435.12"},
                                           KeysCase{"4a3-5 ,", "435"},
                                           KeysCase{"435.0125099", "435.01250"},
                                           KeysCase{"4351\b.5", "435.5"}));
// clang-format on

TEST_F(CellEditingTest, DigitInTheGridStartsAFreshEntry)
{
    g.putChannel(3, "435.00000");
    g.clickCell(ColRxFreq, 3);
    ASSERT_EQ(g.frequency, "435.00000");

    // A digit typed on the grid replaces the editor's text rather than adding to it.
    g.typeInGrid(U'4');
    EXPECT_EQ(g.frequency, "4");
    EXPECT_EQ(g.focus, Focus::Frequency);
    EXPECT_EQ(g.cell(ColRxFreq, 3), "435.00000") << "the cell follows on key release";
}

TEST_F(CellEditingTest, EnterInTheGridContinuesTheEditorsText)
{
    g.putChannel(3, "435.00000");
    g.clickCell(ColTxFreq, 3);
    // Enter moves the focus into the editor and keeps the transmit frequency already there.
    g.typeInGrid(EnterChar);
    EXPECT_EQ(g.frequency, "435.00000");
    EXPECT_EQ(g.focus, Focus::Frequency);
}

TEST_F(CellEditingTest, GridCharactersOutsideAFrequencyCellDoNothing)
{
    g.clickCell(ColTxFreq, 3);  // no channel: no transmit entry
    // A known text in the editor shows that the typed digit neither replaced it nor moved the
    // focus.
    g.frequency = "stale";
    g.typeInGrid(U'4');
    EXPECT_EQ(g.frequency, "stale");
    EXPECT_EQ(g.focus, Focus::Grid);
}

TEST_F(CellEditingTest, EnterCompletesTheRowAndReopensTheEditor)
{
    g.clickCell(ColRxFreq, 1);
    g.typeInGrid(U'4');
    g.typeInEditor("35\r");

    // Enter on 435 completes every cell of row 1: the number 001, both frequencies written as
    // 435.00000 and each other column on its starting word. The editor stays shown with that text
    // while the focus returns to the grid.
    const RowCells expected{"001",      "435.00000", w.TextOff, "435.00000", w.TextOff, w.TextHigh,
                            w.TextWide, w.TextOn,    w.TextOff, w.TextOn,    w.TextOff};
    EXPECT_EQ(g.ws.table.row(1), expected);
    EXPECT_TRUE(g.visible(Editor::Frequency));
    EXPECT_EQ(g.frequency, "435.00000");
    EXPECT_EQ(g.focus, Focus::Grid);
}

TEST_F(CellEditingTest, EnterOnAnUnreadableTextFailsOnceWithTheEditorHidden)
{
    // Band 1 gets a range whose limits cannot be read, and that range is selected, so completing
    // the row on Enter throws once and names the unreadable text.
    g.ws.bands.append(BandList::Band1Rx, "abc-defMHz");
    g.ws.bands.select(BandList::Band1Rx, 1);
    g.clickCell(ColRxFreq, 1);
    g.clickIntoEditor(Editor::Frequency);
    g.typeInEditor("435");

    try {
        g.typeInEditor("\r");
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    // After the throw the editor is hidden, the cell keeps the typed 435 and the rest of the row
    // stays empty.
    EXPECT_FALSE(g.openEditor());
    EXPECT_EQ(g.cell(ColRxFreq, 1), "435");
    EXPECT_EQ(g.cell(ColRxTone, 1), "");
}

// --- Delete and Backspace in the grid ---

TEST_F(CellEditingTest, DeleteEmptiesTheRowAndLeavesTheEditorsAlone)
{
    g.putChannel(6, "435.00000");
    g.clickCell(ColTxFreq, 6);
    g.pressKey(GridKey::Delete);
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        EXPECT_EQ(g.cell(col, 6), "") << "column " << col;
    // The row number stays, and the frequency editor opened by the click remains shown.
    EXPECT_EQ(g.cell(ColNumber, 6), "006");
    EXPECT_TRUE(g.visible(Editor::Frequency));
}

TEST_F(CellEditingTest, BackspaceClearsACommittedFrequencyAndLeavingClearsTheRow)
{
    g.putChannel(6, "435.00000");
    g.clickCell(ColRxFreq, 6);
    g.pressKey(GridKey::Backspace);
    EXPECT_EQ(g.cell(ColRxFreq, 6), "");
    EXPECT_EQ(g.cell(ColPower, 6), w.TextHigh) << "the rest goes when the row is left";

    // Leaving the row with its receive frequency empty clears the rest of it.
    g.pressKey(GridKey::Down);
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        EXPECT_EQ(g.cell(col, 6), "") << "column " << col;
}

TEST_F(CellEditingTest, BackspaceLeavesTextsThatAreNoCommittedFrequency)
{
    g.clickCell(ColRxFreq, 6);
    // 435.0 lacks the five decimals of a committed frequency, so Backspace leaves it.
    g.ws.table.setCell(ColRxFreq, 6, "435.0");
    g.pressKey(GridKey::Backspace);
    EXPECT_EQ(g.cell(ColRxFreq, 6), "435.0");
}

// --- repaint check ---

TEST_F(CellEditingTest, ScrollingTheCellAwayHidesTheEditor)
{
    g.putChannel(2, "435.00000");
    g.clickCell(ColRxTone, 2);
    ASSERT_TRUE(g.visible(Editor::Tone));
    // Once the scroll takes the cell out of view, the list shown over it is hidden.
    g.scrollTo(2);
    EXPECT_FALSE(g.visible(Editor::Tone));
}

TEST_F(CellEditingTest, LeavingACellCommitsIt)
{
    g.clickCell(ColRxFreq, 2);
    g.clickIntoEditor(Editor::Frequency);
    // Clicking another cell commits the typed text: 400.0123 is written as 400.01250 and copied to
    // the transmit frequency. The row is completed, so the click toggles its power from TextHigh
    // to TextLow.
    g.typeInEditor("400.0123");
    g.clickCell(ColPower, 2);
    EXPECT_EQ(g.cell(ColRxFreq, 2), "400.01250");
    EXPECT_EQ(g.cell(ColTxFreq, 2), "400.01250");
    EXPECT_EQ(g.cell(ColPower, 2), w.TextLow) << "the completed row's power cell was clicked";
}

}  // namespace
}  // namespace kd72::testing
