// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>

#include "EditingFixture.h"

namespace kd72::ui::test {
namespace {

// Each test starts the editing window with channels 2 to 4. Trace: row 2 gets "43" + "2" +
// ".00000" = 432.00000.
class Clipboard : public EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        startEditing();
        for (int row = 2; row <= 4; ++row)
            putChannel(row, "43" + std::to_string(row) + ".00000");
    }

    // Reads the system clipboard's plain text.
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(Clipboard, ClicksOnChannelNumbersSelectChannelsAndCopyTakesThem)
{
    // Clicking the power cell of empty row 5 first makes that cell current, so the click on number
    // 2 is checked for opening row 2 without a toggle.
    click(ColPower, 5);
    clickNumber(2);
    EXPECT_EQ(ws().edit.CurRow, 2);
    EXPECT_EQ(ws().table.cell(ColPower, 2), ws().words.TextHigh) << "the new row opens without a toggle";
    // A shift-click extends the selection from channel 2 to channel 4. The marks hold the current
    // channel followed by the first and last selected, and the channel line shows the current one.
    clickNumber(4, Qt::ShiftModifier);
    EXPECT_EQ(grid->channelMarks(), (GridLook::ChannelMarks{2, 2, 4}));
    EXPECT_EQ(channelLine(), QString::fromUtf8("当前信道 002"));

    // The copy writes one line per channel: the three-digit number and then the cells in the
    // display language, tab-separated and ending in a newline. settle() runs before the clipboard
    // is read.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    settle();
    EXPECT_EQ(clipboard(),
              QString::fromUtf8("002\t432.00000\t禁用\t432.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"
                                "003\t433.00000\t禁用\t433.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"
                                "004\t434.00000\t禁用\t434.00000\t禁用\t高功率\t宽带\t启用\t禁用\t启用\t禁用\n"));
    EXPECT_EQ(statusLine(), QString::fromUtf8("已复制信道 002 至 004"));

    // A click into the table ends the selection; copy then takes the current channel.
    click(ColRxFreq, 3);
    EXPECT_EQ(grid->channelMarks(), (GridLook::ChannelMarks{3, 0, 0}));
    // The menu action copies the current channel alone, as the key would.
    trigger(mainWindow().menu().copyChannels);
    EXPECT_TRUE(clipboard().startsWith(QStringLiteral("003\t433.00000\t")));
}

TEST_F(Clipboard, PasteGoesIntoConsecutiveChannelsFromTheCurrentOneAsOneStep)
{
    // Channels 2 and 3 are copied. The paste then starts at the current row, 10, whatever the
    // column, and fills rows 10 and 11.
    clickNumber(2);
    clickNumber(3, Qt::ShiftModifier);
    trigger(mainWindow().menu().copyChannels);
    click(ColRxTone, 10);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(cell(ColRxFreq, 10), "432.00000");
    EXPECT_EQ(cell(ColRxFreq, 11), "433.00000");
    EXPECT_EQ(grid->channelMarks(), (GridLook::ChannelMarks{10, 10, 11}));
    EXPECT_EQ(statusLine(), QString::fromUtf8("已粘贴 2 个信道"));
    EXPECT_TRUE(errorsShown.empty());
    // One undo removes both pasted rows, as they went in as one step.
    trigger(mainWindow().menu().undo);
    EXPECT_EQ(cell(ColRxFreq, 10), "");
    EXPECT_EQ(cell(ColRxFreq, 11), "");
}

// Rows of a spreadsheet: no channel numbers, English words, a tone the list
// does not have on the second line.
TEST_F(Clipboard, ASpreadsheetsBadLineIsListedAndChangesNothing)
{
    // Channel 13 holds a channel already. Its line carries tone 66.6, which the list lacks, so it
    // is refused and row 13 keeps 460.00000.
    putChannel(13, "460.00000");
    QGuiApplication::clipboard()->setText(QStringLiteral("440.5\tOFF\t440.5\t67\tLow\tNarrow\tON\tOFF\tON\tComp\r\n"
                                                         "441.5\t66.6\t441.5\tOFF\tHigh\tWide\tON\tOFF\tON\tOFF\r\n"
                                                         "442.5\tD023N\t442.5\tOFF\tHigh\tWide\tON\tOFF\tON\tOFF\r\n"));
    click(ColRxFreq, 12);
    trigger(mainWindow().menu().pasteChannels);
    EXPECT_EQ(cell(ColRxFreq, 12), "440.50000");
    EXPECT_EQ(cell(ColTxTone, 12), "67.0");
    EXPECT_EQ(cell(ColPower, 12), "低功率");
    EXPECT_EQ(cell(ColVoiceMode, 12), "压扩");
    EXPECT_EQ(cell(ColRxFreq, 13), "460.00000");
    EXPECT_EQ(cell(ColRxTone, 14), "D023N");
    ASSERT_EQ(errorsShown.size(), 1u);
    // Trace: "440.5" becomes 440.50000, "67" becomes 67.0, and Low and Comp are turned into the
    // display words. Only the listed line is skipped, so the status still counts 2 pasted
    // channels.
    EXPECT_EQ(errorsShown[0], QString::fromUtf8("粘贴信道|以下各行没有粘贴，相应的信道保持不变：\n"
                                                "第 2 行（信道 013）：“66.6”不在亚音列表中"));
    EXPECT_EQ(statusLine(), QString::fromUtf8("已粘贴 2 个信道"));
}

}  // namespace
}  // namespace kd72::ui::test
