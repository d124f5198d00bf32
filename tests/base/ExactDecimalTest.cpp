// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/ExactDecimal.h"
#include "base/NumberText.h"

namespace kd72 {
namespace {

// Throws ConversionError on a text it cannot read, so a mistyped case fails its test instead of
// comparing a wrong value.
ExactDecimal exact(const char* text) { return ExactDecimal::readOrThrow(text); }

// A text is a number exactly when readNumber takes it.
TEST(ExactDecimal, ReadsTheTextsReadNumberReads)
{
    // Readable and unreadable texts are mixed; the last two have a 400-digit mantissa and a
    // 400-digit fraction, and "0e99999999999999" puts a huge exponent on zero.
    const std::string texts[] = {
        "435",
        "435.",
        ".5",
        "  446.1 ",
        "+400",
        "-5",
        "4.35E2",
        "040",
        "0",
        "-0",
        "0e99999999999999",
        "1e-5",
        "1E+2",
        "",
        "   ",
        "abc",
        "4 35",
        "435,5",
        "1.2.3",
        ".",
        "+",
        "-",
        "+-5",
        "-+5",
        "inf",
        "nan",
        "0x1A",
        "1e999",
        "1e-999",
        "1e",
        "1e+",
        "435MHz",
        "e5",
        ".e5",
        std::string(400, '9'),
        "0." + std::string(400, '0'),
    };
    // Only whether each read succeeds is compared, not the value it gives.
    for (const std::string& text : texts)
        EXPECT_EQ(ExactDecimal::read(text).has_value(), tryReadNumber(text).has_value()) << "'" << text << "'";
}

TEST(ExactDecimal, NamesTheTextItCannotRead)
{
    // ADD_FAILURE does not leave the test, so a text that reads is reported and the catch block is
    // simply not reached.
    try {
        ExactDecimal::readOrThrow("43x");
        ADD_FAILURE() << "read";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "43x");
    }
}

// scaledTruncated(places) multiplies by ten to the power places and cuts towards zero, saturating
// at the int64 limits: "400.06259" with 4 places is 4000625.9, cut to 4000625, and "-1e30" gives
// the minimum.
TEST(ExactDecimal, CutsToDecimalsWithoutBinaryRounding)
{
    // clang-format off
    const struct {
        const char* text;
        int places;
        std::int64_t scaled;
    } cases[] = {
        {"400.0001", 4, 4000001},  // a double holds 400.00009999...
        {"400.0438", 4, 4000438},
        {"400.06259", 4, 4000625},
        {"0.1", 1, 1},
        {"0.29", 2, 29},
        {"4.000001E2", 4, 4000001},
        {"40000.01e-2", 4, 4000001},
        {"435", 4, 4350000},
        {"-400.00019", 4, -4000001},  // towards zero
        {"0.00009", 4, 0},
        {"-0", 4, 0},
        {"1e30", 4, std::numeric_limits<std::int64_t>::max()},
        {"-1e30", 4, std::numeric_limits<std::int64_t>::min()},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(exact(c.text).scaledTruncated(c.places), c.scaled) << c.text;
}

TEST(ExactDecimal, OrdersByValueWhateverTheSpelling)
{
    // Each row in increasing order.
    const std::vector<std::vector<const char*>> rows = {
        {"-470", "-400.5", "-400.05", "-0.001", "0", "0.001", "399.99999", "400", "400.0001", "470", "4701"},
        {"1e-3", ".01", "0.1e0", "1", "10", "1e2"},
    };
    // Each adjacent pair is checked with both < and >, so both operators are tested on every step.
    for (const auto& row : rows) {
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            EXPECT_LT(exact(row[i]), exact(row[i + 1])) << row[i] << " < " << row[i + 1];
            EXPECT_GT(exact(row[i + 1]), exact(row[i])) << row[i + 1] << " > " << row[i];
        }
    }
    // Different spellings of one value must compare equal, whether they differ by a sign, by
    // leading or trailing zeros, or by an exponent.
    const std::pair<const char*, const char*> equal[] = {{"400", "400.000"}, {"400", "4E2"}, {"0400.50", "400.5"},
                                                         {"-0", "0"},        {".5", "0.50"}, {"+3", "3"}};
    for (const auto& [a, b] : equal)
        EXPECT_EQ(exact(a), exact(b)) << a << " = " << b;
}

}  // namespace
}  // namespace kd72
