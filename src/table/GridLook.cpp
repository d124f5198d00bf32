#include "table/GridLook.h"

namespace kd72::GridLook {

Rgb background(int col, int row)
{
    if (col == ColNumber || row == 0)
        return Silver;
    return (row - 1) % 3 == 0 ? Band : Window;
}

Font font(int col, int row) { return col == ColPower && row > 0 ? Font::PowerCell : Font::Default; }

}  // namespace kd72::GridLook
