// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "GridHarness.h"
#include "base/MessageIds.h"
#include "editing/ChannelClipboard.h"
#include "model/EditHistory.h"

namespace kd72::testing {
namespace {

// Every kind of edit of the channel page is one undo step, taken back and
// done again whole, when the history is checkpointed after each user's action
// as the window does.
class UndoEdits : public ::testing::Test {
protected:
    UndoEdits()
    {
        g.putChannel(3, "435.00000");
        g.putChannel(4, "436.00000");
        g.ws.table.setCell(ColPower, 4, g.ws.words.TextLow);
        history.checkpoint();
    }

    GridHarness g;
    EditHistory history{g.ws};
};

TEST_F(UndoEdits, EachKindOfEditIsOneStep)
{
    // clang-format off
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"typed", [&] { g.clickCell(ColRxFreq, 7); g.typeInGrid(U'4'); g.typeInEditor("50.5\r"); }},
        {"typed over", [&] { g.clickCell(ColTxFreq, 3); g.typeInGrid(U'4'); g.typeInEditor("45\r"); }},
        {"toggled", [&] { g.clickCell(ColPower, 3); }},
        {"tone chosen", [&] { g.clickCell(ColRxTone, 3); g.chooseTone("88.5"); g.clickCell(ColRxFreq, 1); }},
        {"auto-filled", [&] { g.clickCell(ColRxFreq, 4); g.holdAutoFill(1500); g.autoFill.release(); }},
        {"moved", [&] { g.clickCell(ColRxFreq, 3); g.rows.moveDown(); g.rows.moveDown(); }},
        {"deleted by key", [&] { g.clickCell(ColPower, 4); g.pressKey(GridKey::Delete); }},
        {"deleted by button", [&] { g.clickCell(ColRxFreq, 3); g.rows.deleteChannel(); }},
        {"pasted", [&] {
             const EditStep step(history, {IdEditPaste});
             pasteChannels(g.ws, 10, "001\t440\t\t\t\t\t\t\t\t\t\n002\t441\t\t\t\t\t\t\t\t\t\n");
         }},
    };
    // clang-format on
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        const RadioSetUp before = radioSetUp(g.ws);
        edit();
        history.checkpoint();
        const RadioSetUp after = radioSetUp(g.ws);
        ASSERT_NE(after, before);

        ASSERT_TRUE(history.undo());
        EXPECT_EQ(radioSetUp(g.ws), before);
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(radioSetUp(g.ws), after);
        ASSERT_TRUE(history.undo());
        history.checkpoint();  // nothing new: the step can be redone later
        EXPECT_TRUE(history.canRedo());
    }
}

}  // namespace
}  // namespace kd72::testing
