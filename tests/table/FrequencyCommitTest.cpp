#include <gtest/gtest.h>

#include "base/NumberText.h"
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
        Commit{"549.9999", "500-600MHz", "550.00000"}));  // snapped up to 550 MHz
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

}  // namespace
}  // namespace kd72
