// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "codec/BandLimitsRecord.h"
#include "codec/RecordDecodeError.h"

namespace kd72 {
namespace {

using BandTexts = std::array<std::string, 4>;

struct BandLimitsCase {
    const char* record;
    BandTexts bands;
    bool present;
};

TEST(BandLimitsRecord, DecodesUpperThenLowerLimits)
{
    // clang-format off
    const BandLimitsCase cases[] = {
        {"47004000470040005200480052004800",
         {"400-470MHz", "400-470MHz", "480-520MHz", "480-520MHz"}, true},
        // The fourth digit of each limit is not used; digits are copied as they stand.
        {"47094001470940015209480952094809",
         {"400-470MHz", "400-470MHz", "480-520MHz", "480-520MHz"}, true},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
         {"FFF-FFFMHz", "FFF-FFFMHz", "FFF-FFFMHz", "FFF-FFFMHz"}, false},
        // Only the band 1 receive upper limit tells whether limits are present.
        {"FFF04000470040005200480052004800",
         {"400-FFFMHz", "400-470MHz", "480-520MHz", "480-520MHz"}, false},
        {"4700FFFF47004000FFFFFFFFFFFFFFFF",
         {"FFF-470MHz", "400-470MHz", "FFF-FFFMHz", "FFF-FFFMHz"}, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(decodeBandLimits(c.record), c.bands);
        EXPECT_EQ(bandLimitsPresent(c.record), c.present);
    }
    EXPECT_THROW(decodeBandLimits("4700400047004000"), RecordDecodeError);
    EXPECT_FALSE(bandLimitsPresent(""));
}

// Texts that the frequency commit could not read are kept out of the band lists.
TEST(BandLimitsRecord, OnlyDecimalRangesAreReported)
{
    for (const char* text : {"400-470MHz", "136-174MHz", "000-999MHz"})
        EXPECT_TRUE(isReportedBand(text)) << text;
    for (const char* text : {"FFF-FFFMHz", "FFF-470MHz", "400-FFFMHz", "4A0-470MHz", "400-470", "400+470MHz",
                             "400-470MHZ", "", "400-470MHz "})
        EXPECT_FALSE(isReportedBand(text)) << text;
    EXPECT_EQ(UnreportedBandText, "FFF-FFFMHz");
}

}  // namespace
}  // namespace kd72
