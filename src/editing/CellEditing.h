// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/EditorView.h"

namespace kd72 {

struct Workspace;

// Keys the grid reports before its own handling of them.
enum class GridKey { Up, Down, Left, Right, PageUp, PageDown, Home, End, Delete, Backspace, Other };

// Typed characters that are not printable.
inline constexpr char32_t EnterChar = U'\r';
inline constexpr char32_t BackspaceChar = U'\b';

// The frequency editor never holds more than a frequency text.
inline constexpr int FrequencyEditorMaxLength = 9;

// The rules of editing the channel table through the grid and its overlaid
// editors. The grid and the editors feed their events in; the shared editing
// state, the table and the editors' view are driven from here.
//
// Every handler that commits a frequency throws ConversionError when the text
// or the band limits are not numbers; the state reached stays as it is.
class CellEditing {
public:
    CellEditing(Workspace& ws, EditorView& view);

    // --- the grid ---
    // Before the selection moves (also for a click on the current cell):
    // commits the cell being left.
    void selectCell();
    // After a click and after every move: opens the current cell.
    void click();
    void keyDown(GridKey key);
    void charTyped(char32_t c);
    // Before the grid moves its selection by one row for a wheel turn.
    void wheel(bool down);
    // After the grid has painted a cell: hides an editor whose cell moved away.
    void cellPainted();

    // --- the frequency editor ---
    // Returns whether the editor takes the character; Enter is handled here.
    bool frequencyCharTyped(char32_t c);
    void frequencyKeyReleased();

    // --- the tone list and the mode list ---
    void toneSelectionChanged();
    void toneFocusLost();
    void modeFocusLost();

    // Open the current cell: the grid's click, also run after Enter.
    void openCurrentCell();
    void hideEditors();

private:
    void commitCurrent();
    void toggle(int col, int row);
    void writeListBack(Editor list);

    Workspace& ws_;
    EditorView& view_;
};

}  // namespace kd72
