// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GridEditorView.h"

#include "ui/CellListEditor.h"
#include "ui/ChannelGrid.h"
#include "ui/FrequencyEdit.h"

namespace kd72::ui {

namespace {
// Added to a cell's top-left corner so an editor sits 3 px right and 2 px down from the cell's
// corner.
const QPoint EditorOffset(3, 2);
}

GridEditorView::GridEditorView(ChannelGrid& grid, FrequencyEdit& frequency, CellListEditor& tone, CellListEditor& mode)
    : grid_(grid), frequency_(frequency), tone_(tone), mode_(mode)
{
}

int GridEditorView::gridColumn() const { return grid_.column(); }
int GridEditorView::gridRow() const { return grid_.row(); }

void GridEditorView::moveGridSelection(int col, int row)
{
    grid_.setColumn(col);
    grid_.setRow(row);
}

void GridEditorView::focusGrid() { grid_.setFocus(Qt::OtherFocusReason); }

std::optional<int> GridEditorView::cellTop(int col, int row) const
{
    // When the grid gives an empty rectangle for the cell, there is no top to report.
    const QRect rect = grid_.cellRect(col, row);
    if (rect.isEmpty())
        return std::nullopt;
    return rect.top();
}

// The editors are children of the grid's parent panel, while cell rectangles are in viewport
// coordinates, so positions are shifted by where the viewport lies in that panel.
QPoint GridEditorView::viewportOrigin() const { return grid_.viewport()->mapTo(grid_.parentWidget(), QPoint(0, 0)); }

void GridEditorView::showEditor(Editor editor, int col, int row)
{
    QWidget& w = widget(editor);
    // With the viewport at (2, 30) in the panel and the cell at (100, 40), the editor goes to
    // (105, 72).
    w.move(viewportOrigin() + grid_.cellRect(col, row).topLeft() + EditorOffset);
    w.show();
    // Raised so it is drawn over the grid it lies on.
    w.raise();
}

void GridEditorView::hideEditor(Editor editor)
{
    // The lists are hidden through their own hideQuietly, the frequency editor by a plain hide.
    if (editor == Editor::Frequency)
        frequency_.hide();
    else
        list(editor).hideQuietly();
}

bool GridEditorView::isEditorVisible(Editor editor) const { return !widget(editor).isHidden(); }

// Returned in viewport coordinates, the same frame as cellTop, so the two can be compared.
int GridEditorView::editorTop(Editor editor) const { return widget(editor).y() - viewportOrigin().y(); }

std::string GridEditorView::frequencyText() const { return frequency_.text().toStdString(); }

// Goes through showText, so a stored text longer than nine characters is shown whole and not cut.
void GridEditorView::setFrequencyText(const std::string& text) { frequency_.showText(QString::fromStdString(text)); }

void GridEditorView::focusFrequencyEditor()
{
    frequency_.setFocus(Qt::OtherFocusReason);
    // No selection and the caret at the end, so typing appends to the text rather than replacing
    // it.
    frequency_.deselect();
    frequency_.end(false);
}

std::string GridEditorView::listText(Editor editor) const { return list(editor).currentText().toStdString(); }

void GridEditorView::selectListItem(Editor editor, const std::string& text)
{
    CellListEditor& l = list(editor);
    // Exact, case-sensitive match; a text that is not in the list leaves the current item as it
    // is.
    const int index = l.findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        l.setCurrentIndex(index);
}

QWidget& GridEditorView::widget(Editor editor) const
{
    if (editor == Editor::Frequency)
        return frequency_;
    return list(editor);
}

// Every editor but Tone gives the mode list, which is why widget() and hideEditor test for
// Frequency first.
CellListEditor& GridEditorView::list(Editor editor) const { return editor == Editor::Tone ? tone_ : mode_; }

}  // namespace kd72::ui
