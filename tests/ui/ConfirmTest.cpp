// SPDX-License-Identifier: GPL-3.0-or-later

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include "WindowFixture.h"
#include "model/Workspace.h"
#include "ui/ChannelGrid.h"
#include "ui/MainMenu.h"
#include "ui/MainToolbar.h"

namespace kd72::ui::test {
namespace {

class Confirm : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        startWindows(backend);
        // Row 5 gets a frequency and the Chinese word for high power, so a reset shows up as an
        // empty cell and a cancel leaves both in place.
        ws().table.setCell(ColRxFreq, 5, "435.01250");
        ws().table.setCell(ColPower, 5, "高功率");
        // Options are moved off their defaults: Step to item 0, where a fresh table shows "25kHz",
        // and key frequency extension on with band select item 0. A reset is then visible as a
        // changed Step and a disabled BandSelect on Band1Item.
        ws().options.programSelect(OptionBox::Step, 0);
        ws().options.setChecked(OptionFlag::KeyFreqExtension, true);
        ws().options.programSelect(OptionBox::BandSelect, 0);
    }
    FakeBackend backend;
};

TEST_F(Confirm, NewThenCancelChangesNothing)
{
    // confirmAnswer decides what the fixture's confirmation dialog returns; Rejected plays the
    // user pressing Cancel.
    confirmAnswer = QDialog::Rejected;
    mainWindow().menu().newTable->trigger();
    ASSERT_EQ(messagesShown.size(), 1u);
    // Each shown message is recorded as "title|text", which is why the test joins both texts with
    // a bar.
    EXPECT_EQ(messagesShown[0], QString::fromStdString(notices().ConfirmTitle + "|" + notices().ConfirmText));
    // Even after Cancel, PendingAction still names the new-table request.
    EXPECT_EQ(ws().edit.PendingAction, PendingNewTable);
    EXPECT_EQ(ws().table.cell(ColRxFreq, 5), "435.01250");
    EXPECT_EQ(ws().options.selected(OptionBox::Step), 0);
}

TEST_F(Confirm, NewHidesAnOpenToneListAlsoWhenCancelled)
{
    confirmAnswer = QDialog::Rejected;
    auto* grid = mainWindow().findChild<ChannelGrid*>("StringAlignGrid1");
    auto* tone = mainWindow().findChild<QComboBox*>("ComboBox1");
    // The menu entry and the toolbar button go through the same check, each labelled in the
    // failure output.
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"menu", [this] { mainWindow().menu().newTable->trigger(); }},
        {"toolbar", [this] { mainWindow().toolbar().newButton->click(); }},
    };
    for (const auto& [name, chooseNew] : entries) {
        // A click on the RX tone cell of row 5 opens the tone list. It is reopened on each pass
        // because New closes it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(ColRxTone, 5).center());
        ASSERT_TRUE(tone->isVisible()) << name;
        // The message count is taken before each pass, so each way of asking for New must add
        // exactly one question.
        const std::size_t asked = messagesShown.size();
        chooseNew();
        EXPECT_EQ(messagesShown.size(), asked + 1) << name;
        EXPECT_FALSE(tone->isVisible()) << name;
        EXPECT_EQ(ws().table.cell(ColRxFreq, 5), "435.01250") << name;
    }
}

TEST_F(Confirm, NewThenOkResetsOptionsAndEmptiesTable)
{
    // confirmAnswer is left as the fixture sets it, which lets the dialog be accepted.
    mainWindow().menu().newTable->trigger();
    EXPECT_TRUE(ws().table.cell(ColRxFreq, 5).empty());
    EXPECT_TRUE(ws().table.cell(ColPower, 5).empty());
    // The number column is not emptied: row 5 still reads "005".
    EXPECT_EQ(ws().table.cell(ColNumber, 5), "005");
    EXPECT_EQ(ws().options.selectedText(OptionBox::Step), "25kHz");
    EXPECT_EQ(ws().options.selected(OptionBox::BandSelect), Band1Item);
    // Band select goes back to Band1Item and is disabled, because the reset also clears key
    // frequency extension, which governs it.
    EXPECT_FALSE(ws().options.enabled(OptionBox::BandSelect));
    EXPECT_EQ(ws().edit.PendingAction, PendingNotice);
    // After the reset, the current cell is back at column 1, row 1.
    EXPECT_EQ(ws().edit.CurRow, 1);
    EXPECT_EQ(ws().edit.CurCol, 1);
}

TEST_F(Confirm, ClearChannelsThenOkKeepsOptions)
{
    mainWindow().clearChannels();
    EXPECT_TRUE(ws().table.cell(ColRxFreq, 5).empty());
    // Unlike New, clearing channels leaves Step at the item 0 chosen in SetUp.
    EXPECT_EQ(ws().options.selected(OptionBox::Step), 0);
    EXPECT_EQ(ws().edit.PendingAction, PendingNotice);
}

TEST_F(Confirm, WithoutPackTheTextsAreNotEmpty)
{
    // This fixture copies no language pack, so the title and text come from the built-in defaults.
    mainWindow().menu().newTable->trigger();
    ASSERT_EQ(messagesShown.size(), 1u);
    const QStringList parts = messagesShown[0].split(QLatin1Char('|'));
    EXPECT_FALSE(parts[0].isEmpty());
    EXPECT_FALSE(parts[1].isEmpty());
}

}  // namespace
}  // namespace kd72::ui::test
