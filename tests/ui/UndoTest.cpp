// SPDX-License-Identifier: GPL-3.0-or-later

#include <QComboBox>

#include "EditingFixture.h"
#include "ui/BandsPage.h"
#include "ui/OptionsPage.h"

namespace kd72::ui::test {
namespace {

// Each test starts from a fresh editing session. undo and redo go through the menu actions, as a
// user would.
class Undo : public EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        startEditing();
    }

    void undo() { trigger(mainWindow().menu().undo); }
    void redo() { trigger(mainWindow().menu().redo); }
};

// Typing a frequency also fills the row's defaults, such as high power. One undo empties every
// column of row 4 from ColRxFreq on, and one redo brings them all back.
TEST_F(Undo, ATypedFrequencyIsOneStepWithItsCompletedRow)
{
    typeFrequency(ColRxFreq, 4, QStringLiteral("435.5"));
    EXPECT_EQ(cell(ColRxFreq, 4), "435.50000");
    EXPECT_EQ(cell(ColPower, 4), ws().words.TextHigh);
    undo();
    // The column index in the message shows which cell was left filled.
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        EXPECT_EQ(cell(col, 4), "") << col;
    EXPECT_EQ(statusLine(), QString::fromUtf8("已撤销：信道 004 的修改"));
    redo();
    EXPECT_EQ(cell(ColRxFreq, 4), "435.50000");
    EXPECT_EQ(cell(ColPower, 4), ws().words.TextHigh);
    EXPECT_EQ(statusLine(), QString::fromUtf8("已重做：信道 004 的修改"));
}

// Ctrl+Z while the frequency editor has the focus: what was typed is
// committed and then taken back, as the last change.
TEST_F(Undo, TheUndoKeyWorksWhileTyping)
{
    typeFrequency(ColRxFreq, 4, QStringLiteral("435"));
    // With false the editor stays open holding "44", so the frequency editor keeps the focus for
    // Ctrl+Z.
    typeFrequency(ColRxFreq, 4, QStringLiteral("44"), false);
    ASSERT_TRUE(frequency->hasFocus());
    QTest::keyClick(frequency, Qt::Key_Z, Qt::ControlModifier);
    settle();
    // Ctrl+Z commits "44" as its own step and undoes it at once. Row 4 shows 435.00000 again and
    // the editor is closed.
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    EXPECT_FALSE(frequency->isVisible());
    undo();
    // The next undo takes back the first typed value.
    EXPECT_EQ(cell(ColRxFreq, 4), "");
}

// Toggle, move and the delete of row 4 each form one step. The delete on empty row 10 forms none,
// so three undos reach the toggle.
TEST_F(Undo, ToggleMoveDeleteAndAutoFillAreStepsOfTheirOwn)
{
    putChannel(3, "435.00000");
    click(ColPower, 3);  // toggled to low
    click(ColRxFreq, 3);
    QTest::mouseClick(mainWindow().findChild<QPushButton*>("bsSkinButton4"), Qt::LeftButton);  // move down
    settle();
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    EXPECT_EQ(ws().edit.CurRow, 4);
    click(ColRxFreq, 10);
    QTest::keyClick(grid, Qt::Key_Delete);  // row 10 is empty: no change
    click(ColRxFreq, 4);
    QTest::keyClick(grid, Qt::Key_Delete);
    settle();
    EXPECT_EQ(cell(ColRxFreq, 4), "");

    undo();  // the delete
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    // The deleted row comes back whole, including the low power the toggle set.
    EXPECT_EQ(cell(ColPower, 4), ws().words.TextLow);
    undo();  // the move; the channel it moved is current again
    EXPECT_EQ(cell(ColRxFreq, 3), "435.00000");
    EXPECT_EQ(cell(ColRxFreq, 4), "");
    // Undoing the move also makes row 3 current again, and the channel line follows.
    EXPECT_EQ(ws().edit.CurRow, 3);
    EXPECT_EQ(channelLine(), QString::fromUtf8("当前信道 003"));
    undo();  // the toggle
    EXPECT_EQ(cell(ColPower, 3), ws().words.TextHigh);
}

// Inserting at row 3 moves rows 3 and 4 down to 4 and 5. Removing row 4 moves 436 back up. Each
// change is undone by one undo.
TEST_F(Undo, InsertAndRemoveShiftTheChannelsBelowInOneStepEach)
{
    putChannel(3, "435.00000");
    putChannel(4, "436.00000");
    click(ColRxFreq, 3);
    trigger(mainWindow().menu().insertChannel);
    EXPECT_EQ(cell(ColRxFreq, 3), "");
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    EXPECT_EQ(cell(ColRxFreq, 5), "436.00000");

    click(ColRxFreq, 4);
    trigger(mainWindow().menu().removeChannel);
    EXPECT_EQ(cell(ColRxFreq, 4), "436.00000");
    EXPECT_EQ(cell(ColRxFreq, 5), "");

    undo();  // the removal
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    EXPECT_EQ(cell(ColRxFreq, 5), "436.00000");
    undo();  // the insertion
    EXPECT_EQ(cell(ColRxFreq, 3), "435.00000");
    EXPECT_EQ(cell(ColRxFreq, 4), "436.00000");
    EXPECT_EQ(cell(ColRxFreq, 5), "");
}

TEST_F(Undo, InsertThatWouldPushChannel199OutSaysSoAndChangesNothing)
{
    // Row ChannelCount is in use, so inserting at row 3 would push it out. The insert is refused
    // with one error naming channel 199, and no cell moves.
    putChannel(3, "435.00000");
    putChannel(ChannelCount, "469.00000");
    click(ColRxFreq, 3);
    trigger(mainWindow().menu().insertChannel);
    EXPECT_EQ(cell(ColRxFreq, 3), "435.00000");
    EXPECT_EQ(cell(ColRxFreq, ChannelCount), "469.00000");
    ASSERT_EQ(errorsShown.size(), 1U);
    EXPECT_TRUE(errorsShown[0].contains(QString::fromUtf8("信道 199 已在使用"))) << errorsShown[0].toStdString();
}

TEST_F(Undo, OptionsAndBandsComeBackAsTheyWereWithoutTheirRules)
{
    OptionsPage& options = mainWindow().optionsPage();
    // Picking index 0 (MR) in VfoMr enables MrDisplay through the options rules. Undo must return
    // both changes in one step.
    emit options.box(OptionBox::VfoMr).activated(0);  // MR: the MR display becomes usable
    settle();
    ASSERT_TRUE(options.box(OptionBox::MrDisplay).isEnabled());
    // Reselecting the band already in force records no step. Three undos therefore reach the VfoMr
    // pick and leave nothing unsaved.
    emit mainWindow().bandsPage().list(BandList::Band1Rx).activated(0);  // already in force: no change
    ws().bands.append(BandList::Band2Rx, "136-174MHz");
    settle();
    emit mainWindow().bandsPage().list(BandList::Band2Rx).activated(1);
    settle();
    EXPECT_EQ(caption(), QStringLiteral("*KD72    [400-470MHz]"));

    undo();  // the band pick
    EXPECT_EQ(mainWindow().bandsPage().list(BandList::Band2Rx).currentText(), QStringLiteral("400-470MHz"));
    undo();  // the list that gained an item
    EXPECT_EQ(mainWindow().bandsPage().list(BandList::Band2Rx).count(), 1);
    undo();  // the VFO/MR pick, and what its rule did
    EXPECT_EQ(options.box(OptionBox::VfoMr).currentIndex(), VfoItem);
    EXPECT_FALSE(options.box(OptionBox::MrDisplay).isEnabled());
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());
    redo();
    EXPECT_TRUE(options.box(OptionBox::MrDisplay).isEnabled());
    EXPECT_EQ(options.box(OptionBox::VfoMr).currentIndex(), 0);
}

TEST_F(Undo, AReadIsOneStep)
{
    putChannel(2, "430.00000");
    // The fake read replaces the band list, fills rows 1-5 (row 5 gives "43"+"5"+".00000" =
    // "435.00000") and empties the rest. It also changes squelch and password.
    backend.modelStep = [](Workspace& ws) {
        ws.bands.selectEqualOrAppend(BandList::Band1Rx, "430-440MHz");
        for (int row = 1; row <= ChannelCount; ++row)
            ws.table.setRow(row, row <= 5 ? newChannel("43" + std::to_string(row) + ".00000", ws.words) : RowCells{});
        ws.options.programSelect(OptionBox::Squelch, 7);
        ws.options.setPassword("135790");
    };
    runTransfers();
    trigger(mainWindow().menu().readRadio);
    ASSERT_EQ(cell(ColRxFreq, 5), "435.00000");
    // Right after a read the caption has no "*", because the workspace matches the radio.
    EXPECT_EQ(caption(), QStringLiteral("KD72"));

    // One undo returns rows, options, password and band list as they were before the read. The
    // caption gains "*" because that state was never saved; redo removes it again.
    undo();
    EXPECT_EQ(statusLine(), QString::fromUtf8("已撤销：频率读出"));
    EXPECT_EQ(cell(ColRxFreq, 1), "");
    EXPECT_EQ(cell(ColRxFreq, 2), "430.00000");
    EXPECT_EQ(cell(ColRxFreq, 5), "");
    EXPECT_EQ(ws().options.selected(OptionBox::Squelch), 2);
    EXPECT_EQ(ws().options.password(), "480713");
    EXPECT_EQ(ws().bands.items(BandList::Band1Rx), std::vector<std::string>{"400-470MHz"});
    EXPECT_EQ(caption(), QStringLiteral("*KD72"));
    redo();
    EXPECT_EQ(cell(ColRxFreq, 5), "435.00000");
    EXPECT_EQ(ws().options.password(), "135790");
    EXPECT_EQ(caption(), QStringLiteral("KD72"));
}

TEST_F(Undo, OpenNewAndClearAreOneStepEach)
{
    putChannel(2, "430.00000");
    // The save to two.r40 comes first, so Open can later bring back row 2 and drop the edits made
    // after it.
    chosenFile = dir.filePath(QStringLiteral("two.r40"));
    ASSERT_TRUE(mainWindow().saveFile());
    ws().table.clearRow(2);
    putChannel(7, "437.00000");
    ws().options.userSelect(OptionBox::Apo, 5);
    settle();

    trigger(mainWindow().menu().openFile);
    EXPECT_EQ(cell(ColRxFreq, 2), "430.00000");
    EXPECT_EQ(cell(ColRxFreq, 7), "");
    trigger(mainWindow().menu().newTable);  // the confirmation is answered OK
    EXPECT_EQ(cell(ColRxFreq, 2), "");
    EXPECT_EQ(caption(), QStringLiteral("KD72    [400-470MHz]"));
    putChannel(8, "438.00000");
    mainWindow().clearChannels();
    settle();
    EXPECT_EQ(cell(ColRxFreq, 8), "");

    // Undo runs backwards through clear, the typed channel, New and Open. The last undo restores
    // the pre-Open state, including the Apo choice.
    undo();
    EXPECT_EQ(cell(ColRxFreq, 8), "438.00000");
    undo();  // the typed channel
    undo();  // New
    EXPECT_EQ(cell(ColRxFreq, 2), "430.00000");
    undo();  // Open
    EXPECT_EQ(statusLine(), QString::fromUtf8("已撤销：打开“two.r40”"));
    EXPECT_EQ(cell(ColRxFreq, 2), "");
    EXPECT_EQ(cell(ColRxFreq, 7), "437.00000");
    EXPECT_EQ(ws().options.selected(OptionBox::Apo), 5);
}

TEST_F(Undo, ALanguageSwitchIsNoStepAndUndoSpeaksTheNewLanguage)
{
    // copyShippedPacks provides the language packs, so language[1] can switch the cell words to
    // English.
    copyShippedPacks();
    putChannel(3, "435.00000");
    click(ColPower, 3);
    trigger(mainWindow().menu().language[1]);
    EXPECT_EQ(cell(ColPower, 3), "Low");
    // The switch is not a step, so this single undo reverts the power toggle, and the status
    // speaks the new language.
    undo();
    EXPECT_EQ(cell(ColPower, 3), "High");
    EXPECT_EQ(statusLine(), QStringLiteral("Undone: the change of channel 003"));
}

TEST_F(Undo, TheMenuEntriesAreUsableOnlyWithSomethingToUndoOrRedo)
{
    EXPECT_FALSE(mainWindow().menu().undo->isEnabled());
    EXPECT_FALSE(mainWindow().menu().redo->isEnabled());
    // Calling undo with nothing recorded changes nothing and only says so in the status line.
    mainWindow().undo();
    EXPECT_EQ(statusLine(), QString::fromUtf8("没有可撤销的修改"));

    typeFrequency(ColRxFreq, 4, QStringLiteral("43"), false);  // still typing
    // An open editor with typed text already counts as something to undo.
    EXPECT_TRUE(mainWindow().menu().undo->isEnabled());
    QTest::keyClick(frequency, Qt::Key_Return);
    settle();
    undo();
    // Once the committed value is undone, only redo remains enabled.
    EXPECT_FALSE(mainWindow().menu().undo->isEnabled());
    EXPECT_TRUE(mainWindow().menu().redo->isEnabled());
}

}  // namespace
}  // namespace kd72::ui::test
