#pragma once

#include "editing/EditorView.h"

namespace kd72 {

struct Workspace;

// The buttons "信道上移", "信道下移" and "删除信道". They act on CurRow, not
// on the grid's selection: a moved channel takes CurRow along, and the next
// repaint hides an editor left over its old row.
class RowOperations {
public:
    RowOperations(Workspace& ws, EditorView& view);

    // Throw ConversionError when the commit of the current cell fails; then
    // nothing moves.
    void moveUp();
    void moveDown();
    void deleteChannel();

private:
    void moveBy(int delta);

    Workspace& ws_;
    EditorView& view_;
};

}  // namespace kd72
