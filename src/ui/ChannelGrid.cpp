// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChannelGrid.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "table/GridLook.h"

namespace kd72::ui {

namespace {

// The vertical distance from one row's top to the next: a row plus its grid line. A channel row r
// is drawn (r - topRow + 1) * Pitch below the top.
constexpr int Pitch = GridLook::RowHeight + GridLook::GridLineWidth;
constexpr int LastColumn = ColumnCount - 1;
// Qt's angleDelta units for one standard wheel notch.
constexpr int WheelNotch = 120;

QColor toColor(GridLook::Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

const QColor LineColor(192, 192, 192);
const QColor FixedLineColor(128, 128, 128);
const QColor TextColor(0, 0, 0);
const QColor CurrentFrameColor(160, 90, 0);

}  // namespace

// The vertical scroll bar always shows and moves one step at a time, because its value is the top
// channel row; updateScrollBar sets its range.
ChannelGrid::ChannelGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName("StringAlignGrid1");
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // paintEvent fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    updateScrollBar();
}

// Connections from the previous model to this grid are dropped first, so that model can no longer
// trigger repaints here.
void ChannelGrid::setModel(QAbstractItemModel* model)
{
    if (model_)
        model_->disconnect(this);
    model_ = model;
    if (!model_)
        return;
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        const QRect first = cellRect(from.column(), from.row());
        const QRect last = cellRect(to.column(), to.row());
        // A changed range is repainted as the union of its corner cells; it is skipped only when
        // both corners are out of view.
        if (!first.isEmpty() || !last.isEmpty())
            viewport()->update(first.united(last));
    });
    connect(model_, &QAbstractItemModel::modelReset, viewport(), qOverload<>(&QWidget::update));
    viewport()->update();
}

// --- current cell ---

void ChannelGrid::setColumn(int col) { moveTo(std::clamp(col, 1, LastColumn), row_); }
// Clamping to 1 keeps the fixed header row from ever becoming current.
void ChannelGrid::setRow(int row) { moveTo(col_, std::clamp(row, 1, ChannelCount)); }

// No signals are sent for the current cell. Otherwise select-cell comes before the move and click
// comes after it.
void ChannelGrid::moveTo(int col, int row)
{
    if (col == col_ && row == row_)
        return;
    emit selectCell(col, row);
    place(col, row);
    emit clicked();
}

// Moves the current cell and scrolls to it without emitting signals; a mouse press uses this and
// sends its click on release.
void ChannelGrid::place(int col, int row)
{
    col_ = col;
    row_ = row;
    scrollIntoView(row);
    viewport()->update();
}

// --- geometry ---

int ChannelGrid::topRow() const { return verticalScrollBar()->value(); }

void ChannelGrid::setTopRow(int row) { verticalScrollBar()->setValue(row); }

// Rows fully below the header row, at least 1. For example, with a Pitch of 20 and a viewport 205
// high, (205 - 20) / 20 gives 9.
int ChannelGrid::visibleRowCount() const { return std::max(1, (viewport()->height() - Pitch) / Pitch); }

// Scrolls as little as possible: with top 1 and 10 rows visible, row 15 makes the top 6, so row 15
// becomes the last full row.
void ChannelGrid::scrollIntoView(int row)
{
    const int top = topRow();
    if (row < top)
        setTopRow(row);
    else if (row >= top + visibleRowCount())
        setTopRow(row - visibleRowCount() + 1);
}

void ChannelGrid::updateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    // The largest top row puts the last channel on the last full row; the range never drops below
    // 1 when every channel fits.
    bar->setRange(1, std::max(1, ChannelCount - visibleRowCount() + 1));
    bar->setPageStep(visibleRowCount());
}

// The grid never scrolls sideways, so x is the sum of the widths of all earlier columns plus one
// grid line each.
int ChannelGrid::columnLeft(int col) const
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += GridLook::ColumnWidths[c] + GridLook::GridLineWidth;
    return x;
}

// The header row always sits at y 0. A channel row above the top, or a cell starting past the
// viewport's right or bottom edge, gets an empty rect; the rect leaves out the grid line.
QRect ChannelGrid::cellRect(int col, int row) const
{
    if (col < 0 || col > LastColumn || row < 0 || row > ChannelCount)
        return {};
    int y = 0;
    if (row > 0) {
        if (row < topRow())
            return {};
        y = (row - topRow() + 1) * Pitch;
    }
    const int x = columnLeft(col);
    // A cell that starts inside the viewport keeps its full rect, so a partly visible bottom row
    // is still painted.
    if (y >= viewport()->height() || x >= viewport()->width())
        return {};
    return QRect(x, y, GridLook::ColumnWidths[col], GridLook::RowHeight);
}

// Power cells are drawn in Arial at their own pixel size; every other cell uses the application
// font at the default pixel size.
QFont ChannelGrid::cellFont(int col, int row)
{
    if (GridLook::font(col, row) == GridLook::Font::PowerCell) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(GridLook::PowerFontPixelSize);
        font.setWeight(QFont::Normal);
        return font;
    }
    QFont font = QGuiApplication::font();
    font.setPixelSize(GridLook::DefaultFontPixelSize);
    return font;
}

void ChannelGrid::setChannelMarks(const GridLook::ChannelMarks& marks)
{
    // Setting equal marks causes no repaint.
    if (marks == marks_)
        return;
    marks_ = marks;
    viewport()->update();
}

// A y inside the first Pitch maps to header row 0; below that, each Pitch is one row after topRow.
// Each cell is hit-tested with its right and bottom grid lines included, so a click on a line
// counts for the cell to its left or above.
bool ChannelGrid::cellAt(QPoint pos, int& col, int& row) const
{
    if (pos.y() < 0 || pos.x() < 0)
        return false;
    row = pos.y() < Pitch ? 0 : topRow() + pos.y() / Pitch - 1;
    if (row > ChannelCount)
        return false;
    for (col = 0; col <= LastColumn; ++col) {
        if (cellRect(col, row).adjusted(0, 0, GridLook::GridLineWidth, GridLook::GridLineWidth).contains(pos))
            return true;
    }
    return false;
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

// Nothing is scrolled pixel by pixel: every cell position is worked out from the scroll bar's
// value, so the whole view is repainted.
void ChannelGrid::scrollContentsBy(int, int) { viewport()->update(); }

// --- painting ---

void ChannelGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), toColor(GridLook::Window));
    // The header row comes first. Channel rows follow from topRow until column 0 of a row gets an
    // empty rect, which happens below the viewport or after the last channel.
    std::vector<int> rows{0};
    for (int row = topRow(); row <= ChannelCount && !cellRect(0, row).isEmpty(); ++row)
        rows.push_back(row);
    for (int row : rows) {
        for (int col = 0; col <= LastColumn; ++col) {
            const QRect rect = cellRect(col, row);
            if (rect.isEmpty())
                continue;
            paintCell(painter, col, row, rect);
            // This is emitted for every visible cell on every paint, not only for cells that
            // changed.
            emit cellDrawn(col, row);
        }
    }
}

void ChannelGrid::paintCell(QPainter& painter, int col, int row, const QRect& rect) const
{
    // Fixed cells get darker lines and a white top and left edge; channel cells get only the light
    // right and bottom lines.
    const bool fixed = col == 0 || row == 0;
    const QRect withLines = rect.adjusted(0, 0, GridLook::GridLineWidth, GridLook::GridLineWidth);
    painter.fillRect(rect, toColor(GridLook::background(col, row, marks_)));
    painter.setPen(fixed ? FixedLineColor : LineColor);
    painter.drawLine(withLines.topRight(), withLines.bottomRight());
    painter.drawLine(withLines.bottomLeft(), withLines.bottomRight());
    if (fixed) {
        painter.setPen(Qt::white);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    }
    // The current channel is framed in its number cell only.
    if (col == ColNumber && row > 0 && row == marks_.current) {
        painter.setPen(QPen(CurrentFrameColor, 2));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    if (!model_)
        return;
    const QString text = model_->index(row, col).data().toString();
    if (text.isEmpty())
        return;
    painter.setFont(cellFont(col, row));
    painter.setPen(TextColor);
    painter.save();
    // The clip keeps long text from spilling into the neighbouring cells.
    painter.setClipRect(rect);
    painter.drawText(rect.adjusted(0, GridLook::TextTopInset, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

// --- input ---

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    int col = 0, row = 0;
    // Only the left button on a channel row counts; a press on the header row or outside the cells
    // does nothing.
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), col, row) || row == 0)
        return;
    // A press on the number column goes to channelNumberPressed and does not change the current
    // cell.
    if (col == ColNumber) {
        emit channelNumberPressed(row, event->modifiers() & Qt::ShiftModifier);
        return;
    }
    // Ties the coming release to this press, so clicked is emitted once, on release.
    pressed_ = true;
    emit selectCell(col, row);
    place(col, row);
}

// A double click is a second press: every click counts.
void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no matching press on a cell, such as one after a press on column 0, emits
    // nothing.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    emit clicked();
}

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    // Every key is reported first, even one that then does nothing here.
    emit keyDown(event->key(), event->modifiers());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int col = col_, row = row_;
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        row -= visibleRowCount();
        break;
    case Qt::Key_PageDown:
        row += visibleRowCount();
        break;
    case Qt::Key_Home:
        col = 1;
        // Home always goes to column 1; with Ctrl it also goes to the first channel.
        row = ctrl ? 1 : row;
        break;
    case Qt::Key_End:
        col = LastColumn;
        row = ctrl ? ChannelCount : row;
        break;
    default:
        // Keys that do not move the selection never change the current cell; any text they carry
        // goes out through charTyped.
        event->accept();
        if (!event->text().isEmpty())
            emit charTyped(event->text());
        return;
    }
    event->accept();
    // Both coordinates are clamped, so Left in column 1 or Down on the last channel leaves the
    // cell where it is, and moveTo then emits nothing.
    moveTo(std::clamp(col, 1, LastColumn), std::clamp(row, 1, ChannelCount));
}

void ChannelGrid::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // As a click would: a list editor with the focus loses it, and so writes
    // its value, before the selection moves away from its cell.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // Partial deltas add up: three events of 40 make one notch and one row moved, and any
    // remainder is kept for the next event.
    wheelDelta_ += event->angleDelta().y();
    while (std::abs(wheelDelta_) >= WheelNotch) {
        // A negative delta, from turning the wheel toward the user, moves down one row.
        const bool down = wheelDelta_ < 0;
        wheelDelta_ += down ? WheelNotch : -WheelNotch;
        emit wheelTurned(down);
        moveTo(col_, std::clamp(row_ + (down ? 1 : -1), 1, ChannelCount));
    }
}

void ChannelGrid::takeWheelOver(QWidget* overlay) { overlay->installEventFilter(this); }

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only wheel events over an overlay that lacks the focus are taken. Returning true keeps the
    // overlay, such as a list editor, from changing its own item.
    if (event->type() == QEvent::Wheel && watched->isWidgetType() && !static_cast<QWidget*>(watched)->hasFocus()) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace kd72::ui
