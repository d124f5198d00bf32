// SPDX-License-Identifier: GPL-3.0-or-later

#include <QComboBox>

#include "WindowFixture.h"
#include "model/Workspace.h"
#include "ui/BandsPage.h"

namespace kd72::ui::test {
namespace {

// Each test hands this FakeBackend to startWindows before it touches the workspace or the main
// window.
class Bands : public WindowFixture {
protected:
    FakeBackend backend;
};

TEST_F(Bands, UserChangeAppliesCaptionRuleExceptBand1Tx)
{
    startWindows(backend);
    // Each band list gets a second range, "136-174MHz", and index 0 is selected, so activating
    // item 1 below is always a move to the other entry.
    for (int i = 0; i < BandListCount; ++i) {
        ws().bands.selectEqualOrAppend(static_cast<BandList>(i), "400-470MHz");  // the first start's range
        ws().bands.append(static_cast<BandList>(i), "136-174MHz");
        ws().bands.select(static_cast<BandList>(i), 0);
    }
    // Only Band1Tx is expected to leave the title as it is. A user pick in the other three lists
    // marks the title with "*" in front of the band caption.
    const std::pair<BandList, bool> cases[] = {
        {BandList::Band1Tx, false},
        {BandList::Band2Rx, true},
        {BandList::Band2Tx, true},
        {BandList::Band1Rx, true},
    };
    for (const auto& [list, changes] : cases) {
        mainWindow().setWindowTitle(QStringLiteral("KD72"));
        // Emitting activated() stands for a pick made with the mouse. The select() calls above are
        // the program's own choice and must not count as an edit.
        emit mainWindow().bandsPage().list(list).activated(1);
        EXPECT_EQ(ws().bands.selected(list), 1);
        // A band picked by the user is an unsaved change: "*" in front.
        const QString expected =
            changes ? QStringLiteral("*") + QString::fromStdString(bandCaption(ws().bands)) : QStringLiteral("KD72");
        EXPECT_EQ(mainWindow().windowTitle(), expected) << static_cast<int>(list);
    }
    // The lists are changed one after another, so the last title shows the caption with the new
    // range in brackets.
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("*KD72    [136-174MHz]"));
}

TEST_F(Bands, PickingTheItemInForceAgainLeavesTheCaption)
{
    startWindows(backend);
    // The entry already in force is picked again. That is not a change, so the title stays plain
    // "KD72" for each list.
    for (auto list : {BandList::Band1Rx, BandList::Band2Rx, BandList::Band2Tx}) {
        ws().bands.append(list, "400-470MHz");
        ws().bands.select(list, 0);
        emit mainWindow().bandsPage().list(list).activated(0);
        EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72")) << static_cast<int>(list);
    }
}

TEST_F(Bands, ProgramSelectionLeavesCaption)
{
    startWindows(backend);
    // A selection made by the program moves the combo box to the range but adds no "*".
    ws().bands.selectEqualOrAppend(BandList::Band1Rx, "400-480MHz");
    EXPECT_EQ(mainWindow().bandsPage().list(BandList::Band1Rx).currentText(), QStringLiteral("400-480MHz"));
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72"));
}

}  // namespace
}  // namespace kd72::ui::test
