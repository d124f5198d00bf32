// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/GridLook.h"

namespace kd72::GridLook {

Rgb background(int col, int row)
{
    if (col == ColNumber || row == 0)
        return Silver;
    // Example: rows 1, 4 and 7 give (row - 1) % 3 of 0 and are banded; rows 2 and 3 are white.
    return (row - 1) % 3 == 0 ? Band : Window;
}

Rgb background(int col, int row, const ChannelMarks& marks)
{
    // Checked before the selection, so the current channel's number cell keeps its colour inside a
    // selected run; row 0 is never marked.
    if (row > 0 && col == ColNumber && row == marks.current)
        return CurrentChannel;
    if (row > 0 && marks.firstSelected > 0 && row >= marks.firstSelected && row <= marks.lastSelected)
        return SelectedChannel;
    return background(col, row);
}

Font font(int col, int row) { return col == ColPower && row > 0 ? Font::PowerCell : Font::Default; }

}  // namespace kd72::GridLook
