// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/NumberText.h"
#include "table/ChannelTable.h"
#include "table/FrequencyCommit.h"

namespace kd72 {
namespace {

struct Commit {
    const char* typed;
    const char* band;
    const char* committed;
};

class CommitFrequency : public testing::TestWithParam<Commit> {};

TEST_P(CommitFrequency, LimitsSnapsAndWritesNineCharacters)
{
    EXPECT_EQ(commitFrequency(GetParam().typed, GetParam().band), GetParam().committed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommitFrequency,
    // clang-format off
    testing::Values(
        Commit{"435", "400-470MHz", "435.00000"},       // whole MHz
        Commit{"435.", "400-470MHz", "435.00000"},
        Commit{"400.1", "400-470MHz", "400.10000"},     // padded
        Commit{"400.0123", "400-470MHz", "400.01250"},  // up to the 6.25 kHz point
        Commit{"400.0125", "400-470MHz", "400.01250"},  // held just below its raster point
        Commit{"400.001", "400-470MHz", "400.00500"},   // 5 kHz comes first
        Commit{"446.00625", "400-470MHz", "446.00625"},
        Commit{"462.5625", "400-470MHz", "462.56250"},
        Commit{"469.99375", "400-470MHz", "469.99375"},
        Commit{"469.9999", "400-470MHz", "470.00000"},  // snapped onto the upper limit
        Commit{"399", "400-470MHz", "400.00000"},       // raised to the lower limit
        Commit{"-3", "400-470MHz", "400.00000"},
        Commit{"470.5", "400-470MHz", "470.00000"},     // lowered to the upper limit
        Commit{"4701", "400-470MHz", "470.00000"},
        Commit{"435", "470-400MHz", "400.00000"},       // lower above upper: always the upper
        Commit{"480", "470-400MHz", "400.00000"},
        Commit{"600.0012", "550-700MHz", "600.00120"},  // above 550 MHz nothing is snapped
        Commit{"549.9999", "500-600MHz", "550.00000"},  // snapped up to 550 MHz
        // Just above a raster point: a binary double would hold these a hair
        // low and lose a whole 100 Hz to the truncation.
        Commit{"400.0001", "400-470MHz", "400.00500"},
        Commit{"400.0438", "400-470MHz", "400.04500"},
        Commit{"400.0626", "400-470MHz", "400.06500"},
        Commit{"4.000001E2", "400-470MHz", "400.00500"},  // an exponent shifts the same digits
        Commit{" +435.00001 ", "400-470MHz", "435.00000"},
        Commit{"470.00001", "400-470MHz", "470.00000"},  // above the limit, however little
        Commit{"-0.5", "-10-000MHz", "-0.500000"},
        Commit{"435", "4e2-470MHz", "435.00000"}));       // the limits are read the same way
// clang-format on

TEST(CommitFrequencyErrors, NameTheTextThatIsNoNumber)
{
    // clang-format off
    const struct {
        const char* typed;
        const char* band;
        const char* offending;
    } cases[] = {
        {"abc", "400-470MHz", "abc"},
        {"", "400-470MHz", ""},
        {"435", "", ""},                // band list without a selection
        {"435", "FFF-FFFMHz", "FFF"},   // a range the radio did not report
        {"435", "400-FFFMHz", "FFF"},
        {"xyz", "FFF-FFFMHz", "xyz"},   // the typed text is read first
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.band);
        try {
            commitFrequency(c.typed, c.band);
            ADD_FAILURE() << "committed";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), c.offending);
        }
    }
}

// The nine-character text of a frequency in 10 Hz units, 100 to 999 MHz.
std::string frequencyText(std::int64_t units)
{
    std::string fraction = std::to_string(units % 100000);
    fraction.insert(0, 5 - fraction.size(), '0');
    return std::to_string(units / 100000) + '.' + fraction;
}

// The text a user types for the frequency `nine` spells: its trailing zeros
// left off, as "400.0001" or "435".
std::string_view typedText(const std::string& nine)
{
    const std::size_t end = nine.find_last_not_of('0') + 1;
    return std::string_view(nine).substr(0, nine[end - 1] == '.' ? end - 1 : end);
}

// Adds 10 Hz to a nine-character frequency text, digit by digit.
void addTenHertz(std::string& nine)
{
    for (std::size_t i = nine.size(); i-- > 0;) {
        if (nine[i] == '.')
            continue;
        if (nine[i] != '9') {
            ++nine[i];
            return;
        }
        nine[i] = '0';
    }
}

// Every ten-hertz text from 400 to 470 MHz commits to the first raster point
// at or above its value cut to 100 Hz.
TEST(CommitFrequencySweep, EveryTenHertzTextLandsOnTheFirstRasterPointAtOrAboveIt)
{
    constexpr std::int64_t first = 40000000;
    constexpr std::int64_t last = 47000000;
    std::int64_t wrong = 0;
    std::string firstWrong;
    std::string nine = frequencyText(first);
    std::int64_t raster = first;  // the first raster point at or above the truncated value
    std::string expected = frequencyText(raster);
    for (std::int64_t units = first; units <= last; ++units, addTenHertz(nine)) {
        const std::int64_t truncated = units / 10 * 10;
        if (raster < truncated) {
            raster = truncated;
            while (raster % 500 != 0 && raster % 625 != 0)
                raster += 5;
            expected = frequencyText(raster);
        }
        const std::string_view typed = typedText(nine);
        if (commitFrequency(typed, "400-470MHz") != expected && wrong++ == 0)
            firstWrong = typed;
    }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
    EXPECT_EQ(nine, "470.00001");  // one past the last: all 7,000,001 texts were typed
}

TEST(SendCell, ReportsATypedValueMovedIntoTheBand)
{
    ChannelTable table;
    const struct {
        const char* typed;
        std::optional<BandMove> moved;
    } cases[] = {
        {"500", BandMove{"500", "470.00000", "400-470MHz"}},
        {"145.5", BandMove{"145.5", "400.00000", "400-470MHz"}},
        {"470", std::nullopt},
        {"400", std::nullopt},
        {"435.0001", std::nullopt},  // snapped to the raster, but inside the band
    };
    for (const auto& c : cases) {
        table.setCell(ColRxFreq, 1, c.typed);
        EXPECT_EQ(sendcell(table, ColRxFreq, 1, "400-470MHz"), c.moved) << c.typed;
    }
}

}  // namespace
}  // namespace kd72
