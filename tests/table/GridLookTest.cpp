// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "table/GridLook.h"

namespace kd72 {
namespace {

using GridLook::background;

// Rows 1, 4, 7 and on to 199, that is 1 + 3k, get Band, and the other channel rows get Window; the
// number column and the header row are Silver at any row. With k from 0 to 66, that makes 67
// banded rows.
TEST(GridLook, BandingByRowPositionAndSilverFixedCells)
{
    // clang-format off
    const struct {
        int col, row;
        GridLook::Rgb expected;
    } cases[] = {
        {ColRxFreq, 1, GridLook::Band},     {ColRxFreq, 2, GridLook::Window}, {ColRxFreq, 3, GridLook::Window},
        {ColRxFreq, 4, GridLook::Band},     {ColVoiceMode, 198, GridLook::Window},
        {ColVoiceMode, 199, GridLook::Band}, {ColNumber, 2, GridLook::Silver}, {ColNumber, 4, GridLook::Silver},
        {ColPower, 0, GridLook::Silver},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(background(c.col, c.row), c.expected) << "cell " << c.col << "," << c.row;
    int banded = 0;
    for (int row = 1; row <= ChannelCount; ++row)
        banded += background(ColRxFreq, row) == GridLook::Band;
    EXPECT_EQ(banded, 67);
}

// PowerCell is used only for the power column's channel rows; its header at row 0 and the other
// columns keep Default.
TEST(GridLook, OnlyChannelCellsOfThePowerColumnUseThePowerFont)
{
    EXPECT_EQ(GridLook::font(ColPower, 5), GridLook::Font::PowerCell);
    EXPECT_EQ(GridLook::font(ColPower, 0), GridLook::Font::Default);
    EXPECT_EQ(GridLook::font(ColBandwidth, 5), GridLook::Font::Default);
}

}  // namespace
// With these marks, row 5 is the current channel, which colours only its number cell, and rows 8
// and 10 are selected, which colours every cell of those rows, the number included. Unmarked rows
// keep the banding, so row 7 is Band and row 11 is Window.
TEST(GridLook, MarksTheCurrentChannelsNumberAndTheSelectedChannels)
{
    const GridLook::ChannelMarks marks{5, 8, 10};
    // clang-format off
    const struct {
        int col, row;
        GridLook::Rgb expected;
    } cases[] = {
        {ColNumber, 5, GridLook::CurrentChannel}, {ColRxFreq, 5, GridLook::Window},  // the rest of the row stays
        {ColNumber, 4, GridLook::Silver},         {ColNumber, 0, GridLook::Silver},
        {ColNumber, 8, GridLook::SelectedChannel}, {ColVoiceMode, 10, GridLook::SelectedChannel},
        {ColPower, 11, GridLook::Window},          {ColPower, 7, GridLook::Band},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(background(c.col, c.row, marks), c.expected) << "cell " << c.col << "," << c.row;
    // Empty marks turn row 5's number cell back to Silver, so the colour it had above came only
    // from the marks passed in.
    EXPECT_EQ(background(ColNumber, 5, GridLook::ChannelMarks{}), GridLook::Silver);
}

}  // namespace kd72
