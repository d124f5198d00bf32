// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>

#include "table/GridLook.h"

class QAbstractItemModel;

namespace kd72::ui {

// The channel table's grid (object name "StringAlignGrid1"). Row 0 and
// column 0 are fixed and never current. It never edits a cell itself; instead it reports, in
// this order, a select-cell for the target before every move (also for a
// mouse press on the current cell), the move, and a click after the move (on
// mouse release for a press). A key is reported before the grid handles it, a
// wheel notch before the grid moves one row; a wheel turn focuses the grid. Its colours and fonts are painted
// here, so no style sheet can change them.
class ChannelGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ChannelGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);

    int column() const { return col_; }
    int row() const { return row_; }
    // Each runs select-cell, move and click; the present value does nothing.
    void setColumn(int col);
    void setRow(int row);

    int topRow() const;
    void setTopRow(int row);
    // Channel rows wholly in view.
    int visibleRowCount() const;

    // In the viewport's coordinates; empty for a cell out of view.
    QRect cellRect(int col, int row) const;

    // The font a cell's text is drawn in.
    static QFont cellFont(int col, int row);

    // The current channel and the channels selected for copying, drawn as
    // GridLook says.
    void setChannelMarks(const GridLook::ChannelMarks& marks);
    const GridLook::ChannelMarks& channelMarks() const { return marks_; }

    // A widget laid over the cells passes on the wheel turns made over it
    // while it has no keyboard focus: they are the focused grid's.
    void takeWheelOver(QWidget* overlay);

signals:
    void selectCell(int col, int row);
    void clicked();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void charTyped(const QString& text);
    void wheelTurned(bool down);
    // After each cell has been painted.
    void cellDrawn(int col, int row);
    // The left button went down on a channel's number (column 0); `extend`
    // when Shift was held.
    void channelNumberPressed(int row, bool extend);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int col, int row);
    void place(int col, int row);
    void scrollIntoView(int row);
    void updateScrollBar();
    bool cellAt(QPoint pos, int& col, int& row) const;
    int columnLeft(int col) const;
    void paintCell(QPainter& painter, int col, int row, const QRect& rect) const;

    QPointer<QAbstractItemModel> model_;
    int col_ = 1;
    int row_ = 1;
    bool pressed_ = false;
    int wheelDelta_ = 0;
    GridLook::ChannelMarks marks_;
};

}  // namespace kd72::ui
