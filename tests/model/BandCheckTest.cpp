// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "model/BandCheck.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

// Checks frequenciesOutsideBand, which compares each channel's receive and transmit frequency with
// the limits of the band in force and lists those outside, and describeOutOfBand, which turns one
// entry into a message. Each parameterised case sets the band lists, the band select item and some
// rows, then compares the whole list returned. The cases show that the limits count as inside,
// that entries come in channel order with receive before transmit, and that empty or non-numeric
// cells are skipped. A workspace with no band selected lists nothing.
struct Row {
    int channel;
    const char* rx;
    const char* tx;
};

struct BandCase {
    // Used by the lambda below as the suffix of the generated test name, so it must be letters and
    // digits only.
    const char* name;
    int bandSelect;  // OptionBox::BandSelect item: 1 band 1, 0 band 2
    std::vector<Row> rows;
    std::vector<OutOfBandFrequency> outside;
};

class BandCheckTest : public testing::TestWithParam<BandCase> {};

// Band 1 receives 400-470 MHz, band 2 136-174 MHz.
TEST_P(BandCheckTest, ListsTheFrequenciesOutsideTheBandInForce)
{
    Workspace ws;
    ws.bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    ws.bands.selectEqualOrAppend(BandList::Band2Rx, "136-174MHz");
    ws.options.programSelect(OptionBox::BandSelect, GetParam().bandSelect);
    // Rows are set in case order, so the case with row 9 before row 3 shows the result is sorted
    // by channel, not by order of entry.
    for (const Row& row : GetParam().rows) {
        ws.table.setCell(ColRxFreq, row.channel, row.rx);
        ws.table.setCell(ColTxFreq, row.channel, row.tx);
    }
    EXPECT_EQ(frequenciesOutsideBand(ws), GetParam().outside);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bands, BandCheckTest,
    testing::Values(
        BandCase{"InsideAndOnTheLimits", 1, {{1, "400.00000", "470.00000"}, {2, "435.00000", "435.00000"}}, {}},
        BandCase{"ReceiveAbove", 1, {{5, "480.00000", "435.00000"}}, {{5, ColRxFreq, "480.00000"}}},
        BandCase{"TransmitBelow", 1, {{7, "435.00000", "399.99375"}}, {{7, ColTxFreq, "399.99375"}}},
        BandCase{"BothOutsideInChannelOrder", 1, {{9, "150.00000", "150.00000"}, {3, "435.00000", "500.00000"}},
                 {{3, ColTxFreq, "500.00000"}, {9, ColRxFreq, "150.00000"}, {9, ColTxFreq, "150.00000"}}},
        BandCase{"BandTwoInForce", 0, {{4, "150.00000", "435.00000"}}, {{4, ColTxFreq, "435.00000"}}},
        BandCase{"EmptyTransmitAndTextsThatAreNoNumbers", 1, {{6, "4x5", ""}, {8, "480.00000", "abc"}},
                 {{8, ColRxFreq, "480.00000"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(BandCheck, BandWithoutLimitsListsNothing)
{
    // No band list has a selection, so there are no limits to test against and even 999 MHz is not
    // listed.
    Workspace ws;
    ws.table.setCell(ColRxFreq, 1, "999.00000");
    EXPECT_TRUE(frequenciesOutsideBand(ws).empty());
}

TEST(BandCheck, DescribesEachFrequency)
{
    // Receive and transmit entries differ only in the message id; the channel goes in as a number
    // and the frequency as its text.
    EXPECT_EQ(describeOutOfBand({12, ColRxFreq, "480.00000"}), (UserMessage{IdOutOfBandRx, {12, "480.00000"}}));
    EXPECT_EQ(describeOutOfBand({12, ColTxFreq, "480.00000"}), (UserMessage{IdOutOfBandTx, {12, "480.00000"}}));
}

}  // namespace
}  // namespace kd72
