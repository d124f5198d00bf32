// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/EditorView.h"

namespace kd72 {

struct Workspace;

// The buttons "信道上移", "信道下移" and "删除信道", and the Edit menu's
// insert and remove, which shift the channels below. They act on CurRow, not
// on the grid's selection: a moved channel takes CurRow along, and the next
// repaint hides an editor left over its old row.
class RowOperations {
public:
    RowOperations(Workspace& ws, EditorView& view);

    // Throw ConversionError when the commit of the current cell fails; then
    // nothing moves.
    void moveUp();
    void moveDown();
    // Empties the current channel; the others stay where they are.
    void deleteChannel();
    // An empty channel at the current one, which moves down with every channel
    // below it. False, with nothing moved, when channel 199 is in use: it
    // would be pushed out of the radio. Commits the current cell first.
    bool insertChannel();
    // The current channel taken out, every channel below it moved up one;
    // channel 199 is left empty.
    void removeChannel();

private:
    void moveBy(int delta);
    // After the current row was emptied under the editors.
    void forgetEditedRow();

    Workspace& ws_;
    EditorView& view_;
};

}  // namespace kd72
