// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"
#include "ui/ChannelGrid.h"
#include "ui/ChannelPage.h"

namespace kd72::ui {
namespace {

// The channel page in an active window, driven with real mouse, key and wheel
// events.
class ChannelPageTest : public ::testing::Test {
protected:
    // The page must be the active window so that key presses reach the focused widget. The band is
    // put in force on the workspace before that.
    ChannelPageTest()
    {
        ws.bands.append(BandList::Band1Rx, "400-470MHz");
        ws.bands.select(BandList::Band1Rx, 0);
        ws.options.programSelect(OptionBox::BandSelect, Band1Item);
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
        grid->setFocus();
    }

    QPoint at(int col, int row) const { return grid->cellRect(col, row).center(); }
    void click(int col, int row) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at(col, row)); }
    // An angle delta of -120 is one notch toward the user. It is sent at column 1 of the current
    // row, straight to the viewport.
    void wheelDown()
    {
        const QPointF pos = at(1, grid->row());
        QWheelEvent event(pos, grid->viewport()->mapToGlobal(pos), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    // The receive frequency is written first, and then fillNewChannel completes the rest of the
    // row with the default words.
    void putChannel(int row, const std::string& frequency)
    {
        ws.table.setCell(ColRxFreq, row, frequency);
        fillNewChannel(ws.table, row, ws.words);
    }
    // The key goes down in the grid and comes up in the editor that took the focus.
    void typeDigitInGrid(Qt::Key key)
    {
        QTest::keyPress(grid, key);
        QTest::keyRelease(QApplication::focusWidget(), key);
    }
    void repaint() { grid->viewport()->repaint(); }
    // Reads the workspace table rather than any widget, so each check sees what the page has
    // committed.
    QString cell(int col, int row) const { return QString::fromStdString(ws.table.cell(col, row)); }
    // The editor sits 3 px right of and 2 px below its cell.
    QPoint expectedPlace(int col, int row) const
    {
        // Mapped into the grid's parent, because pos() of an editor is compared in that widget's
        // coordinates.
        return grid->viewport()->mapTo(grid->parentWidget(), grid->cellRect(col, row).topLeft()) + QPoint(3, 2);
    }
    QPushButton* button(const char* name) const { return page.findChild<QPushButton*>(name); }

    Workspace ws;
    ChannelPage page{ws};
    // Members start in declaration order, so the page exists before these lookups by object name
    // run.
    ChannelGrid* grid = page.findChild<ChannelGrid*>("StringAlignGrid1");
    QLineEdit* frequency = page.findChild<QLineEdit*>("bsSkinEdit1");
    QComboBox* tone = page.findChild<QComboBox*>("ComboBox1");
    QComboBox* mode = page.findChild<QComboBox*>("bsSkinComboBox26");
    const Vocabulary& w = ws.words;
};

TEST_F(ChannelPageTest, BuiltAsLaidOut)
{
    // The ASSERT stops the test before any null pointer from a lookup is used.
    ASSERT_TRUE(grid && frequency && tone && mode);
    EXPECT_EQ(grid->size(), QSize(744, 404));
    EXPECT_EQ(grid->parentWidget()->size(), QSize(745, 406));
    EXPECT_EQ(frequency->size(), QSize(72, 18));
    EXPECT_EQ(tone->size(), QSize(74, 21));
    EXPECT_EQ(mode->size(), QSize(61, 20));
    // The tone list holds 266 entries with 15 visible at once. The mode list holds 3.
    EXPECT_EQ(tone->count(), 266);
    EXPECT_EQ(tone->maxVisibleItems(), 15);
    EXPECT_EQ(mode->count(), 3);
    EXPECT_FALSE(frequency->isVisible() || tone->isVisible() || mode->isVisible());
    for (const char* name : {"bsSkinButton6", "bsSkinButton9", "bsSkinButton3", "bsSkinButton4", "bsSkinButton5"})
        EXPECT_TRUE(button(name)) << name;
}

TEST_F(ChannelPageTest, TypingANewChannelAndEnterCompletesTheRow)
{
    // A click shows the frequency editor over the cell but leaves the grid focused. The first
    // digit typed moves the focus into the editor.
    click(ColRxFreq, 1);
    ASSERT_TRUE(frequency->isVisible());
    EXPECT_EQ(frequency->pos(), expectedPlace(ColRxFreq, 1));
    EXPECT_TRUE(grid->hasFocus()) << "shown, not focused";

    typeDigitInGrid(Qt::Key_4);
    EXPECT_TRUE(frequency->hasFocus());
    EXPECT_EQ(cell(ColRxFreq, 1), "4");
    QTest::keyClicks(frequency, "3.5");
    EXPECT_EQ(cell(ColRxFreq, 1), "435") << "every key release copies the text";

    QTest::keyClick(frequency, Qt::Key_Return);
    // Trace: "435" becomes "435.00000" with five decimals, is copied to the transmit frequency,
    // and the row gets default power High. The editor stays up, and the focus goes back to the
    // grid.
    EXPECT_EQ(cell(ColRxFreq, 1), "435.00000");
    EXPECT_EQ(cell(ColTxFreq, 1), "435.00000");
    EXPECT_EQ(cell(ColPower, 1), QString::fromStdString(w.TextHigh));
    EXPECT_TRUE(frequency->isVisible());
    EXPECT_EQ(frequency->text(), "435.00000");
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(ChannelPageTest, FrequencyEditorFiltersKeys)
{
    click(ColRxFreq, 2);
    QTest::mouseClick(frequency, Qt::LeftButton);
    // Trace: "a" is refused and so is the second dot. After "435.67890" reaches nine characters,
    // "1" and "2" are refused. Ctrl+V adds nothing.
    QTest::keyClicks(frequency, "4a3.5..6789012");
    EXPECT_EQ(frequency->text(), "435.67890");
    QTest::keyClick(frequency, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(frequency->text(), "435.67890");
}

// The nine-character limit is on typing: a longer text from a channel file is
// shown whole, and a key that only moves the caret leaves the cell as it was.
TEST_F(ChannelPageTest, TheFrequencyEditorShowsALongerCellWholeAndLimitsOnlyTyping)
{
    // The file text of 11 characters is shown whole. End only moves the caret, so the cell keeps
    // its text.
    ws.table.setCell(ColRxFreq, 3, "435.0125000");
    click(ColRxFreq, 3);
    EXPECT_EQ(frequency->text(), "435.0125000");
    QTest::mouseClick(frequency, Qt::LeftButton);
    QTest::keyClick(frequency, Qt::Key_End);
    EXPECT_EQ(cell(ColRxFreq, 3), "435.0125000");

    // Trace: three backspaces leave "435.0125" (8 characters). "1" makes nine, and "2" is refused.
    QTest::keyClicks(frequency, "\b\b\b12");
    EXPECT_EQ(frequency->text(), "435.01251");
}

// Only typed keys that pass the filter reach the text: no paste by any key,
// no text composed by an input method past the filter.
TEST_F(ChannelPageTest, NothingReachesTheFrequencyEditorPastTheKeyFilter)
{
    // The clipboard holds letters, and every paste binding of the platform is tried on the editor.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    click(ColRxFreq, 2);
    QTest::mouseClick(frequency, Qt::LeftButton);
    QTest::keyClicks(frequency, "43");
    for (const QKeySequence& paste : QKeySequence::keyBindings(QKeySequence::Paste))
        QTest::keySequence(frequency, paste);
    EXPECT_EQ(frequency->text(), "43");

    // The composed string passes through the same filter. Only "5.6" is added to "43", and the
    // cell follows.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\uFF15x5.6"));
    QApplication::sendEvent(frequency, &composed);
    EXPECT_EQ(frequency->text(), "435.6");
    EXPECT_EQ(cell(ColRxFreq, 2), "435.6") << "the cell follows as after a key";
}

// The grid keeps the focus while an editor is only shown over its cell, so a
// wheel turn over that editor is the grid's: one row down, the cell untouched.
TEST_F(ChannelPageTest, AWheelTurnOverAnUnfocusedEditorMovesTheGrid)
{
    // Rows 5 and 6 both hold channels, so the wheel has a row to move to. Each editor is opened
    // over row 5 in turn.
    putChannel(5, "435.00000");
    putChannel(6, "436.00000");
    const std::pair<int, QWidget*> editors[] = {
        {ColRxFreq, frequency}, {ColRxTone, tone}, {ColTxTone, tone}, {ColVoiceMode, mode}};
    for (const auto& [col, editor] : editors) {
        click(col, 5);
        ASSERT_TRUE(editor->isVisible()) << col;
        const QString before = cell(col, 5);
        const QPointF pos = QRectF(editor->rect()).center();
        QWheelEvent event(pos, editor->mapToGlobal(pos), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &event);
        EXPECT_EQ(grid->row(), 6) << col;
        EXPECT_EQ(cell(col, 5), before) << col;
    }
}

TEST_F(ChannelPageTest, PowerCellTogglesOnEveryClickButNotOnArrows)
{
    putChannel(3, "435.00000");
    putChannel(4, "436.00000");
    // Each click on the power cell toggles it, the first one included, even though that click also
    // selects the cell: High becomes Low, High, Low.
    for (const std::string& expected : {w.TextLow, w.TextHigh, w.TextLow}) {
        click(ColPower, 3);
        EXPECT_EQ(cell(ColPower, 3), QString::fromStdString(expected));
    }
    // Moving down with the arrow key selects row 4 without toggling its power.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(cell(ColPower, 4), QString::fromStdString(w.TextHigh));
    click(ColPower, 4);
    EXPECT_EQ(cell(ColPower, 4), QString::fromStdString(w.TextLow));
}

TEST_F(ChannelPageTest, WheelInAToggleColumnSkipsTheToggleElsewhereOpensTheEditor)
{
    putChannel(5, "435.00000");
    putChannel(6, "436.00000");
    // Clicking turns row 5 to Low. The wheel then moves to row 6 in the power column without
    // toggling it.
    click(ColPower, 5);
    wheelDown();
    EXPECT_EQ(grid->row(), 6);
    EXPECT_EQ(cell(ColPower, 6), QString::fromStdString(w.TextHigh));

    // In the tone column the same wheel turn opens the tone list over row 6, in place of the
    // toggle.
    click(ColRxTone, 5);
    wheelDown();
    EXPECT_TRUE(tone->isVisible());
    EXPECT_EQ(tone->pos(), expectedPlace(ColRxTone, 6));
}

TEST_F(ChannelPageTest, ToneIsWrittenOnSelectionAndTheListHidesWhenLeft)
{
    putChannel(2, "435.00000");
    click(ColTxTone, 2);
    ASSERT_TRUE(tone->isVisible());
    // The list opens on item 0 for the new channel's tone.
    EXPECT_EQ(tone->currentIndex(), 0);

    tone->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(tone, Qt::Key_Down);
    // The tone list writes the cell as soon as the choice moves, not only when the list loses the
    // focus.
    EXPECT_EQ(cell(ColTxTone, 2), tone->itemText(1));

    // Clicking elsewhere hides the list and keeps its tone. Because the click lands on the power
    // cell, it also toggles row 2 to Low.
    click(ColPower, 2);
    EXPECT_FALSE(tone->isVisible());
    EXPECT_EQ(cell(ColTxTone, 2), tone->itemText(1));
    EXPECT_EQ(cell(ColPower, 2), QString::fromStdString(w.TextLow));
}

TEST_F(ChannelPageTest, ModeListIgnoresTypingAndWritesWhenLeft)
{
    putChannel(2, "435.00000");
    click(ColVoiceMode, 2);
    ASSERT_TRUE(mode->isVisible());
    mode->setFocus(Qt::MouseFocusReason);
    // Typing "s" leaves the mode list on item 0. Down picks item 1, but while the list keeps the
    // focus the cell still reads Off.
    QTest::keyClicks(mode, "s");
    EXPECT_EQ(mode->currentIndex(), 0);
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(cell(ColVoiceMode, 2), QString::fromStdString(w.TextOff));
    grid->setFocus(Qt::MouseFocusReason);
    // Once the focus leaves the list, its choice, Comp, is written.
    EXPECT_EQ(cell(ColVoiceMode, 2), QString::fromStdString(w.TextComp));
    EXPECT_FALSE(mode->isVisible());
}

// A wheel turn over the grid takes the focus to it first, as a click does, so
// a list that had the focus writes its choice before the selection moves.
TEST_F(ChannelPageTest, AWheelTurnOverTheGridFirstTakesTheFocusFromAList)
{
    putChannel(2, "435.00000");
    putChannel(3, "436.00000");
    click(ColVoiceMode, 2);
    mode->setFocus(Qt::MouseFocusReason);
    // Trace: Down picks Comp in the list on row 2. The wheel turn writes it to row 2, moves to row
    // 3 and opens the mode list there.
    QTest::keyClick(mode, Qt::Key_Down);
    wheelDown();
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(cell(ColVoiceMode, 2), QString::fromStdString(w.TextComp));
    EXPECT_EQ(grid->row(), 3);
    EXPECT_TRUE(mode->isVisible()) << "opened again over the next row";
    EXPECT_EQ(mode->pos(), expectedPlace(ColVoiceMode, 3));
}

TEST_F(ChannelPageTest, ScrollingHidesTheEditor)
{
    click(ColRxFreq, 1);
    ASSERT_TRUE(frequency->isVisible());
    // Scrolling three rows moves the cell out from under the editor. The check follows a forced
    // repaint of the viewport.
    grid->verticalScrollBar()->setValue(3);
    repaint();
    EXPECT_FALSE(frequency->isVisible());
}

TEST_F(ChannelPageTest, MoveDownThreeTimesLeavesTheSelectionBehind)
{
    // Trace: the move-down button, pressed three times, carries channel 1 to row 4. The
    // workspace's current row follows to 4, the grid's selection stays on row 1, and the editor is
    // hidden.
    putChannel(1, "435.00000");
    click(ColRxFreq, 1);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
    repaint();
    EXPECT_EQ(cell(ColRxFreq, 4), "435.00000");
    EXPECT_TRUE(cell(ColRxFreq, 1).isEmpty());
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(ws.edit.CurRow, 4);
    EXPECT_FALSE(frequency->isVisible());
}

TEST_F(ChannelPageTest, DeleteKeyEmptiesTheRowAndTheButtonAlsoHidesTheEditor)
{
    // The Delete key empties row 3 but leaves the frequency editor showing.
    putChannel(3, "435.00000");
    putChannel(4, "436.00000");
    click(ColRxFreq, 3);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(cell(ColPower, 3).isEmpty());
    // The delete button also empties the row, but it hides the editor too.
    EXPECT_TRUE(frequency->isVisible());

    click(ColRxFreq, 4);
    QTest::mouseClick(button("bsSkinButton5"), Qt::LeftButton);
    EXPECT_TRUE(cell(ColRxFreq, 4).isEmpty());
    EXPECT_FALSE(frequency->isVisible());
}

TEST_F(ChannelPageTest, AShortAutoFillPressAddsOneChannel)
{
    // Trace: a short press on the auto-fill button adds one channel 25 kHz above, 435.00000 giving
    // 435.02500 on row 2. The selection moves there and the editor shows the new value.
    putChannel(1, "435.00000");
    click(ColRxFreq, 1);
    QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);
    EXPECT_EQ(cell(ColRxFreq, 2), "435.02500");
    EXPECT_TRUE(cell(ColRxFreq, 3).isEmpty());
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(frequency->text(), "435.02500");
}

TEST_F(ChannelPageTest, AConversionErrorIsReportedOnceAndTheStateStays)
{
    // The band entry at index 1 cannot be read as numbers, so each commit fails. The spy records
    // every report.
    ws.bands.append(BandList::Band1Rx, "abc-defMHz");
    ws.bands.select(BandList::Band1Rx, 1);
    QSignalSpy failed(&page, &ChannelPage::conversionFailed);
    click(ColRxFreq, 1);
    typeDigitInGrid(Qt::Key_4);
    QTest::keyClick(frequency, Qt::Key_Return);
    click(ColRxFreq, 2);  // leaving the cell fails as well; the move goes on
    QCoreApplication::processEvents();

    // Enter fails once and leaving the cell fails again, which makes two reports. The cell keeps
    // the raw "4", and the selection still reaches row 2.
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).at(0).value<UserMessage>(),
              (UserMessage{IdNoBandSelected, {"'abc' is not a valid floating point value"}}));
    EXPECT_EQ(cell(ColRxFreq, 1), "4");
    EXPECT_EQ(grid->row(), 2);
}

// The error box must not come up while the mouse button is still down on the
// grid: it would swallow the release and with it the click that opens the
// new cell, and every later click would fail on the same old cell again.
TEST_F(ChannelPageTest, AConversionErrorOnLeavingByMouseIsReportedAfterTheRelease)
{
    ws.bands.append(BandList::Band1Rx, "abc-defMHz");
    ws.bands.select(BandList::Band1Rx, 1);
    click(ColRxFreq, 1);
    typeDigitInGrid(Qt::Key_4);
    // The spy starts after typing, so only the report caused by leaving the cell is counted.
    QSignalSpy failed(&page, &ChannelPage::conversionFailed);

    // The press alone must give no report, even after pending events have run. The report comes
    // only after the release, once the move to the power cell on row 2 is done.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at(ColPower, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 0);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at(ColPower, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(ws.edit.CurCol, ColPower);
    EXPECT_EQ(ws.edit.CurRow, 2);
}

TEST_F(ChannelPageTest, ClearButtonOnlyAsks)
{
    putChannel(1, "435.00000");
    // The clear button only emits a request. The channel stays until something acts on that
    // request.
    QSignalSpy asked(&page, &ChannelPage::clearChannelsRequested);
    QTest::mouseClick(button("bsSkinButton9"), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(cell(ColRxFreq, 1), "435.00000");
}

TEST_F(ChannelPageTest, MoveSelectionToStartAndPageShownCloseTheEditors)
{
    putChannel(5, "435.00000");
    click(ColTxTone, 5);
    ASSERT_TRUE(tone->isVisible());
    // Moving the selection to the start goes to column 1, row 1, closes the tone list and opens
    // the frequency editor there. pageShown then hides that editor and focuses the grid.
    page.moveSelectionToStart();
    EXPECT_EQ(grid->column(), 1);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_TRUE(frequency->isVisible()) << "the start cell was opened";
    page.pageShown();
    EXPECT_FALSE(frequency->isVisible());
    EXPECT_TRUE(grid->hasFocus());
}

}  // namespace
}  // namespace kd72::ui
