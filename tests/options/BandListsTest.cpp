// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "options/BandLists.h"
#include "options/OptionModel.h"

namespace kd72 {
namespace {

// Tests BandLists, which holds four lists of band range texts, receive and transmit for bands 1
// and 2, each with its items and a selected index that is -1 for none. It also tests the helpers
// built on it: the window caption, the band text in force under band select, reading limits from a
// range text, offering the factory range and restoring a saved state. Change notices come through
// onChanged subscriptions and are counted to show that calls which change nothing stay silent.
TEST(BandLists, StartEmptyWithoutSelection)
{
    const BandLists bands;
    for (BandList list : {BandList::Band1Rx, BandList::Band1Tx, BandList::Band2Rx, BandList::Band2Tx}) {
        EXPECT_TRUE(bands.items(list).empty());
        EXPECT_EQ(bands.selected(list), -1);
        EXPECT_EQ(bands.text(list), "");
    }
}

TEST(BandLists, SelectEqualOrAppendListsEachRangeOnce)
{
    BandLists bands;
    int notices = 0;
    // The Subscription lives to the end of the test, so every later change is counted.
    const Subscription counting = bands.onChanged([&] { ++notices; });
    bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    bands.selectEqualOrAppend(BandList::Band1Rx, "430-440MHz");
    EXPECT_EQ(bands.selected(BandList::Band1Rx), 1);
    bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    EXPECT_EQ(bands.items(BandList::Band1Rx), (std::vector<std::string>{"400-470MHz", "430-440MHz"}));
    EXPECT_EQ(bands.text(BandList::Band1Rx), "400-470MHz");
    bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");  // nothing changes
    // Three calls changed something: two appends with selection and one reselection of the first
    // item; the last call found it already selected.
    EXPECT_EQ(notices, 3);
    EXPECT_TRUE(bands.items(BandList::Band1Tx).empty());
}

TEST(BandLists, SelectOutsideTheItemsLeavesNoSelection)
{
    BandLists bands;
    bands.append(BandList::Band2Tx, "400-470MHz");
    EXPECT_EQ(bands.selected(BandList::Band2Tx), -1);
    bands.select(BandList::Band2Tx, 0);
    EXPECT_EQ(bands.text(BandList::Band2Tx), "400-470MHz");
    // An index past the items leaves no selection (-1) rather than keeping the old one.
    bands.select(BandList::Band2Tx, 1);
    EXPECT_EQ(bands.selected(BandList::Band2Tx), -1);
}

TEST(BandCaption, ShowsBand1ReceiveWhicheverListChanged)
{
    BandLists bands;
    // With no selection the caption still shows the brackets, empty.
    EXPECT_EQ(bandCaption(bands), "KD72    []");
    bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    // Only the band 1 receive text appears, though band 2 transmit was changed after it.
    bands.selectEqualOrAppend(BandList::Band2Tx, "350-390MHz");
    EXPECT_EQ(bandCaption(bands), "KD72    [400-470MHz]");

    // changesCaption is true for every list but band 1 transmit.
    EXPECT_TRUE(changesCaption(BandList::Band1Rx));
    EXPECT_FALSE(changesCaption(BandList::Band1Tx));
    EXPECT_TRUE(changesCaption(BandList::Band2Rx));
    EXPECT_TRUE(changesCaption(BandList::Band2Tx));
}

TEST(BandTextInForce, FollowsTheBandSelect)
{
    BandLists bands;
    bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    bands.selectEqualOrAppend(BandList::Band2Rx, "350-390MHz");
    OptionModel options;
    // Band select starts on item 1, band 1; both item 0 and no selection (-1) give band 2's text.
    EXPECT_EQ(bandTextInForce(bands, options), "400-470MHz");
    options.programSelect(OptionBox::BandSelect, 0);
    EXPECT_EQ(bandTextInForce(bands, options), "350-390MHz");
    options.programSelect(OptionBox::BandSelect, -1);
    EXPECT_EQ(bandTextInForce(bands, options), "350-390MHz");
}

TEST(ReadBandLimits, ReadsCharactersOneToThreeAndFiveToSeven)
{
    // Characters 1 to 3 give the lower limit and 5 to 7 the upper, so "400-470MHz" reads 400 to
    // 470.
    const auto limits = readBandLimits("400-470MHz");
    ASSERT_TRUE(limits);
    EXPECT_DOUBLE_EQ(limits->lower, 400);
    EXPECT_DOUBLE_EQ(limits->upper, 470);
    // A text that is too short or has a non-digit in either field gives no limits.
    for (const char* unreadable : {"", "FFF-FFFMHz", "400-FFFMHz", "400", "abc-470MHz"})
        EXPECT_FALSE(readBandLimits(unreadable)) << unreadable;
}

}  // namespace
TEST(BandLists, AFirstStartOffersTheFactoryRangeInEveryEmptyList)
{
    BandLists bands;
    bands.selectEqualOrAppend(BandList::Band2Rx, "136-174MHz");
    bands.append(BandList::Band2Tx, "136-174MHz");  // listed, nothing selected
    // Only the empty lists get 400-470MHz, selected; band 2 transmit already has an item and keeps
    // no selection.
    offerDefaultBand(bands);
    EXPECT_EQ(bands.items(BandList::Band1Rx), std::vector<std::string>{"400-470MHz"});
    EXPECT_EQ(bands.text(BandList::Band1Rx), "400-470MHz");
    EXPECT_EQ(bands.text(BandList::Band1Tx), "400-470MHz");
    EXPECT_EQ(bands.items(BandList::Band2Rx), std::vector<std::string>{"136-174MHz"});
    EXPECT_EQ(bands.selected(BandList::Band2Tx), -1);
}

TEST(BandLists, RestoreBringsBackItemsAndSelectionsAndTellsOnce)
{
    BandLists saved;
    saved.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    BandLists bands;
    int notices = 0;
    const Subscription counting = bands.onChanged([&] { ++notices; });
    bands.selectEqualOrAppend(BandList::Band1Rx, "136-174MHz");
    bands.selectEqualOrAppend(BandList::Band1Tx, "136-174MHz");
    // Reset after the set-up so only the restores are counted.
    notices = 0;
    bands.restore(saved);
    EXPECT_EQ(bands, saved);
    // Band 1 transmit is empty in the saved lists, so restore removes its item.
    EXPECT_TRUE(bands.items(BandList::Band1Tx).empty());
    // The restore replaced several lists with a single notice; a second restore of the same state
    // sends none.
    EXPECT_EQ(notices, 1);
    bands.restore(saved);
    EXPECT_EQ(notices, 1);
}

}  // namespace kd72
