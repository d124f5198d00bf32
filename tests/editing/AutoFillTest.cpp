// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "GridHarness.h"
#include "base/NumberText.h"

namespace kd72::testing {
namespace {

// Each test gets a fresh grid harness. expectChannel checks a row made by auto-fill: its transmit
// frequency equals its receive frequency and its power is the high word.
class AutoFillTest : public ::testing::Test {
protected:
    void expectChannel(int row, const std::string& frequency)
    {
        EXPECT_EQ(g.cell(ColRxFreq, row), frequency) << "row " << row;
        EXPECT_EQ(g.cell(ColTxFreq, row), frequency) << "row " << row;
        EXPECT_EQ(g.cell(ColPower, row), g.ws.words.TextHigh) << "row " << row;
    }

    GridHarness g;
};

// With row 1 empty, the first channel takes 400.00000 and each next one adds 25 kHz. Holding 999
// ms adds only one channel; the second comes at 1000 ms and then one follows every 200 ms, so rows
// 3 and 4 appear at 1200 and 1400 ms.
TEST_F(AutoFillTest, HoldingAddsOneAtOnceTheNextAfterASecondThenEvery200Ms)
{
    g.clickCell(ColRxFreq, 1);
    g.holdAutoFill(999);
    expectChannel(1, "400.00000");
    EXPECT_FALSE(g.ws.table.isChannel(2));

    g.advance(1);
    expectChannel(2, "400.02500");
    g.advance(199);
    EXPECT_FALSE(g.ws.table.isChannel(3));
    g.advance(1);
    expectChannel(3, "400.05000");
    g.advance(200);
    expectChannel(4, "400.07500");

    // After release the timer adds nothing more, even 5 s later.
    g.autoFill.release();
    g.advance(5000);
    EXPECT_FALSE(g.ws.table.isChannel(5));
    EXPECT_EQ(g.gridRow(), 4) << "the selection follows the added channels";
    EXPECT_EQ(g.frequency, "400.07500");
}

TEST_F(AutoFillTest, AShortPressOnAChannelOverwritesTheRowBelow)
{
    g.putChannel(3, "435.00000");
    g.putChannel(4, "460.00000");
    g.ws.table.setCell(ColPower, 4, g.ws.words.TextLow);
    g.clickCell(ColPower, 3);
    g.clickCell(ColPower, 3);  // back to TextHigh
    // 300 ms is below the one-second wait, so only one step runs, and it rewrites the existing row
    // 4, its low power included.
    g.holdAutoFill(300);
    g.autoFill.release();

    expectChannel(4, "435.02500");
    EXPECT_EQ(g.cell(ColPower, 3), g.ws.words.TextHigh) << "no click toggles on the way";
    EXPECT_FALSE(g.ws.table.isChannel(5));
    EXPECT_EQ(g.ws.edit.CurRow, 4);
}

struct NextCase {
    const char* name;
    int stepItem;
    std::string from;
    std::string next;
};

class AddNextTest : public AutoFillTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(AddNextTest, NextChannel)
{
    const NextCase& c = GetParam();
    g.ws.options.programSelect(OptionBox::Step, c.stepItem);
    g.putChannel(10, c.from);
    g.clickCell(ColRxFreq, 10);
    g.holdAutoFill(0);
    // In the raster case, 400.00625 plus 10 kHz is 400.01625, and the expected 400.01875 is the
    // next multiple of 6.25 kHz above it.
    expectChannel(11, c.next);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, AddNextTest,
    ::testing::Values(NextCase{"WrapsAroundToTheBandsLowerLimit", 4, "470.00000", "400.00000"},
                      NextCase{"TenKilohertzSnapsUpToTheRaster", 2, "400.00625", "400.01875"},
                      NextCase{"FiveKilohertz", 0, "435.00000", "435.00500"},
                      NextCase{"SixPointTwoFiveKilohertz", 1, "435.00000", "435.00625"},
                      NextCase{"TwelvePointFiveKilohertz", 3, "435.00000", "435.01250"},
                      NextCase{"NoStepRepeatsTheFrequency", -1, "435.00000", "435.00000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(AutoFillTest, StartAndWrapAroundComeFromBand1WhateverBandIsInForce)
{
    g.ws.bands.append(BandList::Band2Rx, "430-440MHz");
    g.ws.bands.select(BandList::Band2Rx, 0);
    g.ws.options.programSelect(OptionBox::BandSelect, 0);
    g.clickCell(ColRxFreq, 1);
    g.holdAutoFill(0);
    expectChannel(1, "430.00000");  // band 1's 400 limited to band 2
}

TEST_F(AutoFillTest, AJustTypedRowIsOnlyCompleted)
{
    // A frequency typed but not committed is completed by the hold, 435 becoming 435.00000, and
    // within 500 ms no further row is added.
    g.clickCell(ColRxFreq, 1);
    g.clickIntoEditor(Editor::Frequency);
    g.typeInEditor("435");
    g.holdAutoFill(500);
    g.autoFill.release();

    expectChannel(1, "435.00000");
    EXPECT_FALSE(g.ws.table.isChannel(2));
    EXPECT_EQ(g.frequency, "435.00000");
}

TEST_F(AutoFillTest, StopsAddingAtTheLastRow)
{
    // Starting one row before the last, the 3 s hold adds the last row only and then stops.
    g.putChannel(ChannelCount - 1, "435.00000");
    g.clickCell(ColRxFreq, ChannelCount - 1);
    g.holdAutoFill(3000);
    expectChannel(ChannelCount, "435.02500");
    EXPECT_EQ(g.ws.edit.CurRow, ChannelCount);
}

TEST_F(AutoFillTest, AFailingStepStopsTheRepeatsAndAddsNothing)
{
    g.putChannel(1, "435.00000");
    g.clickCell(ColRxFreq, 1);
    g.holdAutoFill(0);
    ASSERT_TRUE(g.ws.table.isChannel(2));

    // Row 2's frequency becomes unreadable, so the repeat at 1000 ms, which steps from it, throws.
    // The timer stops and the selection stays on row 2.
    g.ws.table.setCell(ColRxFreq, 2, "43x");
    try {
        g.advance(1000);
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'43x' is not a valid floating point value");
    }
    EXPECT_FALSE(g.timer.running);
    EXPECT_FALSE(g.ws.table.isChannel(3));
    EXPECT_EQ(g.ws.edit.CurRow, 2);
}

TEST_F(AutoFillTest, AFailingStartStopsTheTimerAtOnce)
{
    // No band 1 item is selected, so the start frequency cannot be read and the first step throws
    // before any row is written.
    g.ws.bands.select(BandList::Band1Rx, -1);
    g.clickCell(ColRxFreq, 1);
    EXPECT_THROW(g.holdAutoFill(0), ConversionError);
    EXPECT_FALSE(g.timer.running);
    EXPECT_FALSE(g.ws.table.isChannel(1));
}

TEST(AutoFillStep, StepListItemsInMegahertz)
{
    OptionModel options;
    // Item -1, no step selected, gives 0, which is why the NoStep case repeats the frequency.
    const std::pair<int, double> cases[] = {{0, 0.005}, {1, 0.00625}, {2, 0.01}, {3, 0.0125}, {4, 0.025}, {-1, 0.0}};
    for (const auto& [item, step] : cases) {
        options.programSelect(OptionBox::Step, item);
        EXPECT_DOUBLE_EQ(autoFillStep(options), step) << "item " << item;
    }
}

}  // namespace
}  // namespace kd72::testing
