// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/RadioSetUp.h"

#include "model/Workspace.h"

namespace kd72 {

void RadioSetUp::translate(const Vocabulary& words)
{
    // Only the columns from ColRxFreq on are translated; translatedCell decides each cell by its
    // column.
    for (RowCells& row : channels)
        for (int col = ColRxFreq; col < ColumnCount; ++col)
            row[col] = translatedCell(col, row[col], words);
}

RadioSetUp radioSetUp(const Workspace& ws)
{
    RadioSetUp s{{}, ws.options.state(), ws.bands};
    s.channels.reserve(ChannelCount);
    for (int row = 1; row <= ChannelCount; ++row) {
        RowCells cells = ws.table.row(row);
        // With the number column cleared, channel numbers can never make two set-ups differ or be
        // restored by undo.
        cells[ColNumber].clear();
        s.channels.push_back(std::move(cells));
    }
    return s;
}

}  // namespace kd72
