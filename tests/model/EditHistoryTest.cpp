// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "model/EditHistory.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {
namespace {

// Tests EditHistory, which watches a Workspace and records the changes between checkpoints as one
// undoable step labelled by what changed, along with UndoHistory, EditStep and the tracking of the
// saved set-up. Each History test starts from withTwoChannels, a band in force and channels 1 and
// 2. The history is built after that workspace, so those channels are its starting point. Tests
// compare whole radioSetUp snapshots, or single cells, around undo and redo. They show that a
// change not yet checkpointed is undone too, a new change drops redo steps, an EditStep gathers
// every change inside its scope, and a language switch is not a change.
void putChannel(Workspace& ws, int row, const std::string& frequency)
{
    ws.table.setRow(row, newChannel(frequency, ws.words));
}

// A band in force and two channels: where the history starts.
Workspace withTwoChannels()
{
    Workspace ws;
    ws.bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    putChannel(ws, 1, "435.00000");
    putChannel(ws, 2, "436.00000");
    return ws;
}

class History : public testing::Test {
protected:
    void putChannel(int row, const std::string& frequency) { kd72::putChannel(ws, row, frequency); }

    // ws is declared before history, so it is already filled when history takes it as its starting
    // state.
    Workspace ws = withTwoChannels();
    EditHistory history{ws};
};

TEST_F(History, UndoAndRedoPutBackExactlyWhatWasThere)
{
    // radioSetUp captures the whole set-up, so equality shows that undo put back everything and
    // not only the edited cell.
    const RadioSetUp start = radioSetUp(ws);
    ws.table.setCell(ColPower, 1, ws.words.TextLow);
    history.checkpoint();
    const RadioSetUp edited = radioSetUp(ws);

    const auto undone = history.undo();
    ASSERT_TRUE(undone);
    // The label names the one edited channel in three digits, 1 becoming "001".
    EXPECT_EQ(undone->label, (UserMessage{IdEditChannel, {"001"}}));
    EXPECT_EQ(undone->firstRow, 1);
    EXPECT_EQ(radioSetUp(ws), start);
    // Only one step existed, so nothing is left to undo.
    EXPECT_FALSE(history.canUndo());

    ASSERT_TRUE(history.redo());
    EXPECT_EQ(radioSetUp(ws), edited);
    EXPECT_FALSE(history.canRedo());
}

TEST_F(History, EachCheckpointIsOneStepLabelledByWhatChanged)
{
    // clang-format off
    const std::pair<std::function<void()>, UserMessage> changes[] = {
        {[&] { ws.table.setCell(ColRxFreq, 7, "440"); },                    {IdEditChannel, {"007"}}},
        {[&] { ws.table.clearRow(1); ws.table.clearRow(2); },               {IdEditChannels, {"001", "002"}}},
        {[&] { ws.options.userSelect(OptionBox::Squelch, 5); },             {IdEditOptions}},
        {[&] { ws.bands.selectEqualOrAppend(BandList::Band2Tx, "136-174MHz"); }, {IdEditBands}},
        {[&] { ws.options.setChecked(OptionFlag::KeyLock, true); putChannel(9, "450.00000"); }, {IdEditSeveral}},
    };
    // clang-format on
    for (const auto& [change, label] : changes) {
        // Each change is checkpointed alone and so becomes one step; the labels show the rule: one
        // channel, several channels, options, bands, or a mix of kinds.
        change();
        history.checkpoint();
    }
    // Undo runs newest first, so the labels are walked backwards; a sixth undo finds nothing, so
    // the starting set-up was not a step.
    for (auto it = std::rbegin(changes); it != std::rend(changes); ++it) {
        const auto undone = history.undo();
        ASSERT_TRUE(undone);
        EXPECT_EQ(undone->label, it->second);
    }
    EXPECT_FALSE(history.undo());
}

TEST_F(History, AChangeNotYetCheckpointedIsWhatUndoTakesBack)
{
    history.checkpoint();
    ws.table.setCell(ColRxFreq, 3, "43");  // typed, not committed
    EXPECT_TRUE(history.hasPendingChange());
    // Undo takes back the pending change even though no checkpoint recorded it.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 3), "");
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 3), "43");
}

TEST_F(History, ANewChangeDropsTheStepsUndone)
{
    ws.table.setCell(ColDtmf, 1, ws.words.TextOn);
    history.checkpoint();
    ASSERT_TRUE(history.undo());
    ws.table.setCell(ColScanAdd, 2, ws.words.TextOff);
    history.checkpoint();
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo());
    // The DTMF cell is Off again: the undone step stays undone once the new change drops the redo
    // list.
    EXPECT_EQ(ws.table.cell(ColDtmf, 1), ws.words.TextOff);
}

TEST_F(History, KeepsAtLeastAHundredSteps)
{
    // Each value in row 10 differs from the one before, so every checkpoint records a step: 150 in
    // all.
    for (int step = 1; step <= 150; ++step) {
        ws.table.setCell(ColRxFreq, 10, std::to_string(400 + step));
        history.checkpoint();
    }
    int undone = 0;
    while (history.undo())
        ++undone;
    // All 150 come back, and the last undo reaches the empty cell of the start.
    EXPECT_EQ(undone, 150);
    EXPECT_EQ(ws.table.cell(ColRxFreq, 10), "");
}

TEST_F(History, TheOldestStepsGoBeyondTheDepth)
{
    // A depth of 3 with 5 records: the two oldest fall away and 3 undo steps remain.
    UndoHistory steps(3);
    RadioSetUp a = radioSetUp(ws);
    for (int step = 0; step < 5; ++step) {
        // Each record starts from the previous after-state and changes one power cell, so before
        // and after always differ.
        RadioSetUp b = a;
        b.channels[0][ColPower] = std::to_string(step);
        steps.record({IdEditChannel}, a, b);
        a = b;
    }
    EXPECT_EQ(steps.undoCount(), 3u);
}

// Undo puts back what the options held, rules and all, as the program
// would: no coupling rule runs on the way.
TEST_F(History, OptionsComeBackWithTheirEnabledStatesAndNoRuleRuns)
{
    ws.options.userSelect(OptionBox::VfoMr, 0);  // rule 1 enables the MR display
    ws.options.userSelect(OptionBox::MrDisplay, 0);
    ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
    ws.options.userSelect(OptionBox::BandSelect, 0);
    // The check box is ticked before band 2 is picked, because userSelect ignores band select
    // while the box is disabled.
    history.checkpoint();
    const OptionModel::State edited = ws.options.state();

    ASSERT_TRUE(history.undo());
    // Back at the start: VFO selected and the MR display and band select disabled, as a fresh
    // option model has them.
    EXPECT_EQ(ws.options.selected(OptionBox::VfoMr), VfoItem);
    EXPECT_EQ(ws.options.selected(OptionBox::MrDisplay), MrFreqItem);
    EXPECT_FALSE(ws.options.enabled(OptionBox::MrDisplay));
    EXPECT_FALSE(ws.options.enabled(OptionBox::BandSelect));
    EXPECT_EQ(ws.options.selected(OptionBox::BandSelect), Band1Item);

    ASSERT_TRUE(history.redo());
    // Redo puts back the whole options state, so the MR display is enabled again with the user's
    // item 0.
    EXPECT_EQ(ws.options.state(), edited);
    EXPECT_TRUE(ws.options.enabled(OptionBox::MrDisplay));
    EXPECT_EQ(ws.options.selected(OptionBox::MrDisplay), 0);
}

TEST_F(History, BandListsComeBackWithTheirItemsAndSelections)
{
    // BandLists compare items and selections, so equality shows the appended ranges are gone, not
    // only deselected.
    const BandLists before = ws.bands;
    ws.bands.selectEqualOrAppend(BandList::Band1Rx, "136-174MHz");
    ws.bands.selectEqualOrAppend(BandList::Band2Rx, "400-470MHz");
    history.checkpoint();
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.bands, before);
    EXPECT_EQ(ws.bands.items(BandList::Band1Rx), std::vector<std::string>{"400-470MHz"});
}

TEST_F(History, AnEditStepGathersEverythingItSurrounds)
{
    ws.table.setCell(ColRxFreq, 5, "441.00000");  // before the step: a step of its own
    {
        // Every change inside the braces, the clearing included, becomes one step labelled
        // IdEditRead when the scope ends.
        const EditStep step(history, {IdEditRead});
        ws.table.clearChannels();
        history.checkpoint();  // a settle during the step changes nothing
        putChannel(3, "438.00000");
        ws.options.programSelect(OptionBox::Step, 0);
        ws.bands.selectEqualOrAppend(BandList::Band1Rx, "430-440MHz");
    }
    const auto undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->label, (UserMessage{IdEditRead}));
    // Row 1 is back as it was before the clearing, row 3 is empty again, and row 5 keeps its value
    // because that edit was a step of its own.
    EXPECT_EQ(ws.table.cell(ColRxFreq, 1), "435.00000");
    EXPECT_EQ(ws.table.cell(ColRxFreq, 3), "");
    EXPECT_EQ(ws.table.cell(ColRxFreq, 5), "441.00000");
    // 4 is the Step item of a fresh option model.
    EXPECT_EQ(ws.options.selected(OptionBox::Step), 4);
    EXPECT_EQ(ws.bands.text(BandList::Band1Rx), "400-470MHz");
    // The second undo takes back the row 5 edit made before the step.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 5), "");
}

TEST_F(History, AnEditStepCanRecordInParts)
{
    {
        EditStep step(history, {IdEditRead});
        putChannel(3, "438.00000");
        // record() ends one step here; the change after it becomes a second step when the scope
        // ends.
        step.record();
        putChannel(4, "439.00000");
    }
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 3), "438.00000");
    EXPECT_EQ(ws.table.cell(ColRxFreq, 4), "");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.table.cell(ColRxFreq, 3), "");
}

TEST_F(History, UnsavedChangesAreADifferenceFromTheSavedSetUp)
{
    // Unsaved changes compare the current set-up with the saved one, not a count of steps, so a
    // cell set back by hand counts as no change.
    EXPECT_FALSE(history.hasUnsavedChanges());
    ws.table.setCell(ColPower, 2, ws.words.TextLow);
    EXPECT_TRUE(history.hasUnsavedChanges());
    ws.table.setCell(ColPower, 2, ws.words.TextHigh);  // changed back by hand
    EXPECT_FALSE(history.hasUnsavedChanges());

    ws.options.userSelect(OptionBox::Apo, 3);
    history.checkpoint();
    // markSaved makes this state the saved one; undo moves away from it and redo back.
    history.markSaved();
    EXPECT_FALSE(history.hasUnsavedChanges());
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(history.hasUnsavedChanges());
    ASSERT_TRUE(history.redo());
    EXPECT_FALSE(history.hasUnsavedChanges());
}

TEST_F(History, ASwitchOfLanguageIsNoChangeAndUndoSpeaksTheNewLanguage)
{
    ws.table.setCell(ColPower, 1, ws.words.TextLow);
    history.checkpoint();
    history.markSaved();

    // The vocabulary and the table words change together; wordsChanged tells the history that this
    // is not an edit.
    ws.words = Vocabulary::forLanguage(2);
    translateTable(ws.table, ws.words);
    history.wordsChanged();
    EXPECT_FALSE(history.hasUnsavedChanges());
    EXPECT_FALSE(history.hasPendingChange());

    // The step was recorded with Chinese words, yet the restored cells show the English ones.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ws.table.cell(ColPower, 1), "High");
    EXPECT_EQ(ws.table.cell(ColRxTone, 1), "OFF");
}

}  // namespace
}  // namespace kd72
