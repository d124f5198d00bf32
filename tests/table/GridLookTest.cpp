#include <gtest/gtest.h>

#include "table/GridLook.h"

namespace kd72 {
namespace {

using GridLook::background;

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

TEST(GridLook, OnlyChannelCellsOfThePowerColumnUseThePowerFont)
{
    EXPECT_EQ(GridLook::font(ColPower, 5), GridLook::Font::PowerCell);
    EXPECT_EQ(GridLook::font(ColPower, 0), GridLook::Font::Default);
    EXPECT_EQ(GridLook::font(ColBandwidth, 5), GridLook::Font::Default);
}

}  // namespace
}  // namespace kd72
