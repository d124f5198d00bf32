// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>

#include "link/FirstChannel.h"
#include "model/Workspace.h"

namespace kd72 {
namespace {

// Checks FirstChannelHex, which gives, as two uppercase hex digits, the number of the first table
// row whose receive frequency lies in the receive range of the band in force, or FF when no row
// does. Each case builds a Workspace from its band ranges, band selection and RX cells. VFO/MR and
// MR display are first set to 0, and on FF the code must switch both to 1.
struct FirstChannelCase {
    const char* name;
    std::string band1;  // receive range of band 1; "" for an empty list
    std::string band2;
    int bandSelect;  // 1 band 1, 0 band 2
    std::map<int, std::string> rows;
    std::string expected;
};

class FirstChannelTest : public testing::TestWithParam<FirstChannelCase> {};

TEST_P(FirstChannelTest, FirstRowInsideTheReceiveRangeInForce)
{
    const FirstChannelCase& c = GetParam();
    Workspace ws;
    if (!c.band1.empty())
        ws.bands.selectEqualOrAppend(BandList::Band1Rx, c.band1);
    if (!c.band2.empty())
        ws.bands.selectEqualOrAppend(BandList::Band2Rx, c.band2);
    ws.options.programSelect(OptionBox::BandSelect, c.bandSelect);
    ws.options.programSelect(OptionBox::VfoMr, 0);
    ws.options.programSelect(OptionBox::MrDisplay, 0);
    for (const auto& [row, freq] : c.rows)
        ws.table.setCell(ColRxFreq, row, freq);

    // Row 12 gives 0C and row 199 gives C7; in Row12, row 20 is also in range, but row 12 comes
    // first.
    EXPECT_EQ(FirstChannelHex(ws), c.expected);
    // Without a channel in the band the radio starts in VFO showing frequencies.
    const int switched = c.expected == "FF" ? 1 : 0;
    EXPECT_EQ(ws.options.selected(OptionBox::VfoMr), switched);
    EXPECT_EQ(ws.options.selected(OptionBox::MrDisplay), switched);
}

// 400.00000 counts as inside 400-470MHz, while 470.00000 is passed over for 469.99375 in row 7.
// With no band range set the answer is FF, and a cell that is no number is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstChannelTest,
    testing::Values(
        FirstChannelCase{"Row12", "400-470MHz", "", 1, {{3, "390.00000"}, {12, "435.00000"}, {20, "440.00000"}}, "0C"},
        FirstChannelCase{"LowerLimitCounts", "400-470MHz", "", 1, {{199, "400.00000"}}, "C7"},
        FirstChannelCase{"UpperLimitExcluded", "400-470MHz", "", 1, {{5, "470.00000"}, {7, "469.99375"}}, "07"},
        FirstChannelCase{"Band2InForce", "400-470MHz", "480-520MHz", 0, {{1, "435.00000"}, {4, "500.00000"}}, "04"},
        FirstChannelCase{"NoneInBand", "400-470MHz", "", 1, {{1, "480.00000"}}, "FF"},
        FirstChannelCase{"EmptyTable", "400-470MHz", "", 1, {}, "FF"},
        FirstChannelCase{"BandTextNotNumbers", "", "", 1, {{1, "435.00000"}}, "FF"},
        FirstChannelCase{"CellNotANumberPassedOver", "400-470MHz", "", 1, {{1, "4x5"}, {2, "435.00000"}}, "02"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kd72
