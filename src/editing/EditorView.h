// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd72 {

// The three editors laid over the grid's cells.
enum class Editor {
    Frequency,  // bsSkinEdit1, columns 1 and 3
    Tone,       // ComboBox1, columns 2 and 4
    Mode,       // bsSkinComboBox26, column 10
};

// The editing rules' window onto the grid and its overlaid editors. The grid
// raises its events into CellEditing; this is the way back.
class EditorView {
public:
    virtual ~EditorView() = default;

    // The grid's own current cell, which CurCol/CurRow follow on every click.
    virtual int gridColumn() const = 0;
    virtual int gridRow() const = 0;
    // Sets the grid's column, then its row; each change runs the grid's
    // select-cell and click events, a value it already has does nothing.
    virtual void moveGridSelection(int col, int row) = 0;
    virtual void focusGrid() = 0;
    // Top of the cell's rectangle in the grid's client area; nothing when
    // the cell is scrolled out of view.
    virtual std::optional<int> cellTop(int col, int row) const = 0;

    // Shows the editor 3 px right of and 2 px below the cell's rectangle.
    virtual void showEditor(Editor editor, int col, int row) = 0;
    // Hides without writing anything back.
    virtual void hideEditor(Editor editor) = 0;
    virtual bool isEditorVisible(Editor editor) const = 0;
    // In the same coordinates as cellTop.
    virtual int editorTop(Editor editor) const = 0;

    virtual std::string frequencyText() const = 0;
    virtual void setFrequencyText(const std::string& text) = 0;
    // Keyboard focus into the frequency editor, caret after its text.
    virtual void focusFrequencyEditor() = 0;

    // The selected item's text of the tone or mode list.
    virtual std::string listText(Editor list) const = 0;
    // Selects the first item equal to `text`; without one the selection stays.
    virtual void selectListItem(Editor list, const std::string& text) = 0;
};

}  // namespace kd72
