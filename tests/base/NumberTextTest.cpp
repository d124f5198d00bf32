// SPDX-License-Identifier: GPL-3.0-or-later

#include <clocale>

#include <gtest/gtest.h>

#include "base/NumberText.h"

namespace kd72 {
namespace {

// A text and the value readNumber must give for it.
struct Readable {
    const char* text;
    double value;
};

class ReadNumber : public testing::TestWithParam<Readable> {};

TEST_P(ReadNumber, ReadsTextTheFrequencyEditorProduces)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so decimal fractions such as 446.1
    // compare equal to their nearest double.
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber,
                         testing::Values(Readable{"435", 435}, Readable{"435.", 435},
                                         Readable{"400.0123", 400.0123}, Readable{"4701", 4701},
                                         Readable{".5", 0.5}, Readable{"  446.1 ", 446.1},
                                         Readable{"+400", 400}, Readable{"-5", -5},
                                         Readable{"4.35E2", 435}, Readable{"040", 40}));
// clang-format on

class Unreadable : public testing::TestWithParam<const char*> {};

// Every listed text must throw ConversionError, holding the text itself and a message that quotes
// it.
TEST_P(Unreadable, ThrowsNamingTheText)
{
    const std::string text = GetParam();
    try {
        readNumber(text);
        // FAIL returns from the test, so the catch block is reached only through the throw.
        FAIL() << "read '" << text << "' as a number";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), text);
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
}

// Special values, hex, a trailing unit and an exponent beyond the double range are among the
// texts, and each must be refused whole.
INSTANTIATE_TEST_SUITE_P(Texts, Unreadable,
                         testing::Values("", "   ", "abc", "4 35", "435,5", "1.2.3", ".", "+", "+-5", "inf", "nan",
                                         "0x1A", "1e999", "435MHz"));

TEST(ReadNumber, IgnoresACommaDecimalLocale)
{
    // A process locale with a comma decimal mark must not change how "400.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text behind the pointer setlocale returns may be overwritten by its next call, so the
    // name is copied before switching.
    const std::string saved = previous ? previous : "C";
    // When the locale cannot be set, the process locale stays as it was and the test is skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_DOUBLE_EQ(readNumber("400.5"), 400.5);
    // The writer must also use a point, not the locale's comma.
    EXPECT_EQ(shortestText(400.5), "400.5");
    // An EXPECT failure does not leave the test, so this restore runs whenever the locale was
    // switched.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadNumberAt, ReadsPartOfABandText)
{
    // Positions are 1-based and inclusive: 1 to 3 of "400-470MHz" is "400", and 5 to 7 is "470".
    EXPECT_DOUBLE_EQ(readNumberAt("400-470MHz", 1, 3), 400);
    EXPECT_DOUBLE_EQ(readNumberAt("400-470MHz", 5, 7), 470);
    // Beyond the end there is nothing, which is no number.
    EXPECT_THROW(readNumberAt("400", 5, 7), ConversionError);
    try {
        // The error names only the part that was read, not the whole text.
        readNumberAt("FFF-FFFMHz", 1, 3);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "FFF");
    }
}

TEST(ShortestText, HasNoExponentNoTrailingZerosAndNoMarkWhenWhole)
{
    EXPECT_EQ(shortestText(435), "435");
    EXPECT_EQ(shortestText(400.0125), "400.0125");
    EXPECT_EQ(shortestText(446.00625), "446.00625");
    EXPECT_EQ(shortestText(0.00001), "0.00001");
    // Large values are written out in full rather than with an exponent.
    EXPECT_EQ(shortestText(1e21), "1000000000000000000000");
}

}  // namespace
}  // namespace kd72
