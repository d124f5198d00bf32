// SPDX-License-Identifier: GPL-3.0-or-later

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "table/ChannelTable.h"
#include "ui/ChannelGrid.h"
#include "ui/ChannelTableModel.h"

namespace kd72::ui {
namespace {

// The grid alone, with every event it raises written into a log.
class GridTest : public ::testing::Test {
protected:
    // Each grid signal is turned into a log line. A select entry shows the target cell and, after
    // "at", the cell still current when the signal fires; the click entry shows the cell current
    // at that time. The logs therefore prove the order of signal and move.
    GridTest()
    {
        grid.setModel(&model);
        // The fixed size gives the 18 visible rows and the page moves checked below.
        grid.resize(744, 404);
        QObject::connect(&grid, &ChannelGrid::selectCell, [this](int col, int row) {
            log.push_back(QString("select %1,%2 at %3,%4").arg(col).arg(row).arg(grid.column()).arg(grid.row()));
        });
        QObject::connect(&grid, &ChannelGrid::clicked,
                         [this] { log.push_back(QString("click at %1,%2").arg(grid.column()).arg(grid.row())); });
        QObject::connect(&grid, &ChannelGrid::keyDown, [this](int key) { log.push_back(QString("key %1").arg(key)); });
        QObject::connect(&grid, &ChannelGrid::charTyped,
                         [this](const QString& text) { log.push_back("char " + text); });
        QObject::connect(&grid, &ChannelGrid::wheelTurned,
                         [this](bool down) { log.push_back(down ? "wheel down" : "wheel up"); });
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint centre(int col, int row) const { return grid.cellRect(col, row).center(); }
    void wheel(int delta)
    {
        // The wheel event is sent at column 1 of the current row. A negative delta such as -120 is
        // one notch down, logged as "wheel down".
        const QPointF pos = centre(1, grid.row());
        QWheelEvent event(pos, grid.viewport()->mapToGlobal(pos), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    }
    // Returning the log and emptying it lets each check see only what the last action raised.
    QStringList takeLog() { return std::exchange(log, {}); }

    ChannelTable table;
    // The model wraps the table, so it is declared after it; the grid is declared last and is
    // given the model in the constructor.
    ChannelTableModel model{table};
    ChannelGrid grid;
    QStringList log;
};

TEST_F(GridTest, MousePressSelectsAndMovesAndReleaseClicks)
{
    // A press alone raises selectCell while 1,1 is still current, then makes 5,3 current; the
    // click waits for the release.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centre(5, 3));
    EXPECT_EQ(takeLog(), QStringList{"select 5,3 at 1,1"});
    EXPECT_EQ(grid.column(), 5);
    EXPECT_EQ(grid.row(), 3);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(5, 3));
    EXPECT_EQ(takeLog(), QStringList{"click at 5,3"});

    // A click on the cell that is already current still raises both signals.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(5, 3));
    EXPECT_EQ(takeLog(), (QStringList{"select 5,3 at 5,3", "click at 5,3"})) << "also on the current cell";
}

TEST_F(GridTest, FixedCellsRaiseNothing)
{
    // Column 0 and row 0 are fixed header cells: clicks there log nothing and leave the current
    // row at 1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(0, 4));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(3, 0));
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(GridTest, KeysAreReportedBeforeTheMove)
{
    // A key is reported before it moves anything, and the move then logs select and click as a
    // mouse click does.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(takeLog(), (QStringList{QString("key %1").arg(Qt::Key_Down), "select 1,2 at 1,1", "click at 1,2"}));

    // The Left key is only reported, because the current cell is already in the first usable
    // column.
    QTest::keyClick(&grid, Qt::Key_Left);  // column 1 is the first that can be current
    EXPECT_EQ(takeLog(), QStringList{QString("key %1").arg(Qt::Key_Left)});

    // A digit is reported as a key and then as typed text.
    QTest::keyClick(&grid, Qt::Key_4);
    EXPECT_EQ(takeLog(), (QStringList{QString("key %1").arg(Qt::Key_4), "char 4"}));
}

TEST_F(GridTest, NavigationKeysMoveTheCurrentCell)
{
    // Cases run in order, each starting where the previous one ended. PageDown moves by
    // visibleRowCount rows and End goes to the last column, 10. Ctrl+End reaches row ChannelCount,
    // Right at column 10 stays put, and Ctrl+Home returns to 1,1.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col, row;
    } cases[] = {
        {Qt::Key_PageDown, {}, 1, 1 + grid.visibleRowCount()},
        {Qt::Key_End, {}, 10, 1 + grid.visibleRowCount()},
        {Qt::Key_PageUp, {}, 10, 1},
        {Qt::Key_End, Qt::ControlModifier, 10, ChannelCount},
        {Qt::Key_Right, {}, 10, ChannelCount},
        {Qt::Key_Home, {}, 1, ChannelCount},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const auto& c : cases) {
        QTest::keyClick(&grid, c.key, c.modifiers);
        EXPECT_EQ(grid.column(), c.col) << c.key;
        EXPECT_EQ(grid.row(), c.row) << c.key;
    }
    // This confirms the 18-row page that the PageDown and End rows above depend on.
    EXPECT_EQ(grid.visibleRowCount(), 18);
}

TEST_F(GridTest, SettingTheColumnOrRowRunsTheSameSequenceUnlessUnchanged)
{
    // Setting the column and row to the current 1 and 1 raises nothing.
    grid.setColumn(1);
    grid.setRow(1);
    EXPECT_TRUE(takeLog().isEmpty());
    grid.setColumn(4);
    grid.setRow(7);
    // Each changed setter raises select and then click, as a key move does: first 4,1 from 1,1,
    // then 4,7 from 4,1.
    EXPECT_EQ(takeLog(), (QStringList{"select 4,1 at 1,1", "click at 4,1", "select 4,7 at 4,1", "click at 4,7"}));
}

TEST_F(GridTest, WheelIsReportedBeforeOneRowMoveAndStopsAtTheEnds)
{
    wheel(-120);
    EXPECT_EQ(takeLog(), (QStringList{"wheel down", "select 1,2 at 1,1", "click at 1,2"}));
    wheel(120);
    // The second wheel up, at row 1, is only reported, with no move onto the header row.
    wheel(120);
    EXPECT_EQ(takeLog(), (QStringList{"wheel up", "select 1,1 at 1,2", "click at 1,1", "wheel up"}))
        << "never onto the header row";
    grid.setRow(ChannelCount);
    takeLog();
    // At the last channel, wheel down is reported but the row stays ChannelCount.
    wheel(-120);
    EXPECT_EQ(takeLog(), QStringList{"wheel down"});
    EXPECT_EQ(grid.row(), ChannelCount);
}

TEST_F(GridTest, CellRectanglesFollowScrollingAndAreEmptyOutOfView)
{
    // The header cell is 30 by 20 at the origin. With 1-pixel lines and column 1 being 72 wide,
    // column 2 starts at x 30+1+72+1 = 104 and row 1 at y 20+1 = 21.
    EXPECT_EQ(grid.cellRect(0, 0), QRect(0, 0, 30, 20));
    EXPECT_EQ(grid.cellRect(2, 1), QRect(30 + 1 + 72 + 1, 21, 73, 20));
    // With the scroll bar at 10, row 10 sits straight below the header at y 21; row 9 is scrolled
    // off, and row 29 lies below the view, so both give empty rectangles.
    grid.verticalScrollBar()->setValue(10);
    EXPECT_TRUE(grid.cellRect(2, 9).isEmpty());
    EXPECT_EQ(grid.cellRect(2, 10).top(), 21);
    EXPECT_EQ(grid.cellRect(2, 0).top(), 0) << "the header row stays";
    EXPECT_TRUE(grid.cellRect(2, 10 + 19).isEmpty());
    EXPECT_TRUE(log.isEmpty()) << "scrolling does not move the current cell";
}

TEST_F(GridTest, EveryPaintedCellIsReported)
{
    QSet<QPair<int, int>> drawn;
    // cellDrawn fires once per painted cell. repaint() paints at once, so the set is complete when
    // checked: corner 0,0 and 10,18 are drawn, row 30 is not.
    QObject::connect(&grid, &ChannelGrid::cellDrawn, [&](int col, int row) { drawn.insert({col, row}); });
    grid.viewport()->repaint();
    EXPECT_TRUE(drawn.contains({0, 0}));
    EXPECT_TRUE(drawn.contains({10, 18}));
    EXPECT_FALSE(drawn.contains({1, 30}));
}

TEST_F(GridTest, TheModelPassesOnEveryChangeOfTheTable)
{
    // Each setCell raises exactly one dataChanged, for the same row and column in the model. Model
    // row 0 holds the header text, so table and model rows share numbers, for example "007" in row
    // 7.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    table.setCell(ColRxFreq, 2, "435.00000");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(2, ColRxFreq));
    EXPECT_EQ(model.index(2, ColRxFreq).data().toString(), "435.00000");
    EXPECT_EQ(model.index(0, ColRxFreq).data().toString(), QString::fromUtf8("接收频率"));
    EXPECT_EQ(model.index(7, ColNumber).data().toString(), "007");
}

}  // namespace
}  // namespace kd72::ui
