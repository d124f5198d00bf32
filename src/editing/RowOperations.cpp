// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/RowOperations.h"

#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {

RowOperations::RowOperations(Workspace& ws, EditorView& view) : ws_(ws), view_(view) {}

void RowOperations::moveUp() { moveBy(-1); }
void RowOperations::moveDown() { moveBy(+1); }

void RowOperations::moveBy(int delta)
{
    sendallcell(ws_);
    EditingState& e = ws_.edit;
    const int target = e.CurRow + delta;
    // An empty current cell (say the receive frequency of an empty row) is no
    // channel to move.
    const bool movable = e.CurCol >= 1 && e.CurRow >= 1 && target >= 1 && target <= ChannelCount &&
                         !ws_.table.cell(e.CurCol, e.CurRow).empty();
    if (movable) {
        ws_.table.swapRows(e.CurRow, target);
        e.CurRow = target;
    }
    if (e.CurCol == ColRxFreq || e.CurCol == ColTxFreq)
        view_.setFrequencyText(ws_.table.cell(e.CurCol, e.CurRow));
}

void RowOperations::deleteChannel()
{
    if (ws_.edit.CurRow >= 1)
        ws_.table.clearRow(ws_.edit.CurRow);
    forgetEditedRow();
}

bool RowOperations::insertChannel()
{
    sendallcell(ws_);
    const int row = ws_.edit.CurRow;
    if (row < 1)
        return true;
    if (ws_.table.isChannel(ChannelCount))
        return false;
    ws_.table.clearRow(ChannelCount);
    for (int r = ChannelCount; r > row; --r)
        ws_.table.swapRows(r, r - 1);
    forgetEditedRow();
    return true;
}

void RowOperations::removeChannel()
{
    const int row = ws_.edit.CurRow;
    if (row >= 1) {
        ws_.table.clearRow(row);
        for (int r = row; r < ChannelCount; ++r)
            ws_.table.swapRows(r, r + 1);
    }
    forgetEditedRow();
}

void RowOperations::forgetEditedRow()
{
    view_.setFrequencyText(ws_.edit.CurRow >= 1 ? ws_.table.cell(ColRxFreq, ws_.edit.CurRow) : "");
    // All three: a mode list left open over the emptied row would write its
    // word back into it on losing the focus.
    view_.hideEditor(Editor::Frequency);
    view_.hideEditor(Editor::Tone);
    view_.hideEditor(Editor::Mode);
}

}  // namespace kd72
