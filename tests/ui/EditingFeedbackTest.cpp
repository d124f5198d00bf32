// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QTabWidget>

#include "EditingFixture.h"
#include "base/MessageIds.h"
#include "ui/OptionsPage.h"

namespace kd72::ui::test {
namespace {

// The fixture's window is activated and its grid and frequency editor are found before each test.
class Feedback : public EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        startEditing();
    }
};

TEST_F(Feedback, AChannelCanBeTypedAtTheFirstStart)
{
    // typeFrequency presses Enter unless told not to, so the value is committed at once.
    typeFrequency(ColRxFreq, 1, QStringLiteral("435.125"));
    // "435.125" is stored with five decimals, and the TX frequency is copied from RX.
    EXPECT_EQ(cell(ColRxFreq, 1), "435.12500");
    EXPECT_EQ(cell(ColTxFreq, 1), "435.12500");
    EXPECT_TRUE(errorsShown.empty());
}

// Typed without Enter, then another page: the value is committed as when
// its cell is left, so a save stores the frequency text, not what was typed.
TEST_F(Feedback, ATypedValueIsCommittedWhenThePageChanges)
{
    // There are two ways to leave the channel page: the menu action, and switching the tab to
    // index 2 directly.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu", [this] { trigger(mainWindow().menu().showOptionsPage); }},
        {"tab", [this] { mainWindow().pages().setCurrentIndex(2); }},
    };
    // Each way uses its own row, so the second pass does not start from a value the first already
    // committed.
    int row = 1;
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Passing false skips Enter, so the table holds the raw "433.5" until something commits
        // it.
        typeFrequency(ColRxFreq, row, QStringLiteral("433.5"), false);
        ASSERT_EQ(cell(ColRxFreq, row), "433.5");
        leave();
        settle();
        // Leaving the page commits as leaving the cell would: the text becomes "433.50000" and the
        // empty power cell gets the active word for high.
        EXPECT_EQ(cell(ColRxFreq, row), "433.50000");
        EXPECT_EQ(cell(ColPower, row), ws().words.TextHigh);
        trigger(mainWindow().menu().showChannelPage);
        // Back on the channel page, the frequency editor is no longer shown.
        EXPECT_FALSE(frequency->isVisible());
        ++row;
    }
    // chosenFile is the path the fixture's save dialog hands back.
    chosenFile = dir.filePath(QStringLiteral("typed.r40"));
    ASSERT_TRUE(mainWindow().saveFile());
    EXPECT_TRUE(fileBytes(chosenFile).contains("CH001 | 433.50000 |"));
}

TEST_F(Feedback, AFrequencyMovedIntoTheBandIsToldInTheStatusBar)
{
    // "500" lies above the band named in the message, so it is stored as the top edge, 470.00000.
    // "145.5" lies below, so it becomes 400.00000. The status text is read from the StatusLine
    // label's tooltip.
    typeFrequency(ColRxFreq, 3, QStringLiteral("500"));
    EXPECT_EQ(cell(ColRxFreq, 3), "470.00000");
    EXPECT_EQ(statusLine(), QString::fromUtf8("输入的 500 不在频段 400-470MHz 内，已存为 470.00000"));
    typeFrequency(ColRxFreq, 4, QStringLiteral("145.5"));
    EXPECT_EQ(statusLine(), QString::fromUtf8("输入的 145.5 不在频段 400-470MHz 内，已存为 400.00000"));
}

TEST_F(Feedback, TheStatusBarNamesTheCurrentChannel)
{
    // At start the current channel is 001.
    EXPECT_EQ(channelLine(), QString::fromUtf8("当前信道 001"));
    click(ColPower, 7);
    EXPECT_EQ(channelLine(), QString::fromUtf8("当前信道 007"));
    // The grid's channel marks follow the current row as well.
    EXPECT_EQ(grid->channelMarks().current, 7);
}

TEST_F(Feedback, CommitErrorsSpeakTheDisplayLanguage)
{
    // Packs are copied so that menu entry 1 can load English.
    copyShippedPacks();
    trigger(mainWindow().menu().language[1]);
    ws().table.setCell(ColRxFreq, 2, "abc");  // as a damaged file may leave it
    // Entering and then leaving row 2's cell commits the bad text, which raises exactly one error.
    click(ColRxFreq, 2);
    click(ColRxFreq, 3);
    ASSERT_EQ(errorsShown.size(), 1u);
    // The message carries the program's own sentence followed by the number parser's reason in
    // brackets.
    EXPECT_EQ(errorsShown[0],
              QStringLiteral("KD72|\"abc\" is not a number. ('abc' is not a valid floating point value)"));

    // A band the radio did not report: no range to put the frequency in.
    ws().bands.selectEqualOrAppend(BandList::Band1Rx, "FFF-FFFMHz");
    // With such a band the typed 435 cannot be placed in a range, which raises a second error
    // rather than a clamp.
    typeFrequency(ColRxFreq, 4, QStringLiteral("435"));
    ASSERT_EQ(errorsShown.size(), 2u);
    EXPECT_TRUE(errorsShown[1].startsWith(QStringLiteral("KD72|No frequency band with limits is selected")));
    EXPECT_TRUE(errorsShown[1].contains(QStringLiteral("\"Other functions\"")));
}

TEST_F(Feedback, ThePasswordBoxFallsBackToTheLastValidPassword)
{
    ws().options.setChecked(OptionFlag::ChangePassword, true);
    // Ticking ChangePassword makes the box usable; the password is set as a complete six-digit
    // value.
    ws().options.setPassword("135790");  // as a read leaves it
    trigger(mainWindow().menu().showOptionsPage);
    QLineEdit& box = mainWindow().optionsPage().passwordBox();
    box.setFocus();
    box.selectAll();
    // Selecting all and typing "12" leaves two digits. Focus then moves to another control in the
    // same window, which triggers the fallback to "135790", the last valid password, not the
    // default.
    QTest::keyClicks(&box, QStringLiteral("12"));
    mainWindow().optionsPage().check(OptionFlag::KeyBeep).setFocus();
    settle();
    EXPECT_EQ(box.text(), QStringLiteral("135790"));
    EXPECT_EQ(ws().options.password(), "135790");
}

}  // namespace
}  // namespace kd72::ui::test
