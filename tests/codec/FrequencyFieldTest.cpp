// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codec/FrequencyField.h"

namespace kd72 {
namespace {

// A committed frequency text and its eight-digit field, used in both directions.
struct FrequencyCase {
    const char* text;
    const char* field;
};

// An empty text encodes to an all-F field.
TEST(FrequencyField, EncodesCommittedTexts)
{
    // clang-format off
    const FrequencyCase cases[] = {
        {"462.56250", "46256208"},
        {"400.00000", "40000000"},
        {"462.00625", "46200604"},
        {"469.99375", "4699930C"},
        {"", "FFFFFFFF"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(encodeFrequencyField(c.text), c.field) << c.text;
}

// A text the radio field has no byte for is refused, never sent half-made.
TEST(FrequencyField, RefusesTextsNotInCommittedForm)
{
    // Only three digits, a point and five digits on the raster encode; wrong digit counts, spaces,
    // commas, letters and values off the raster give nullopt.
    for (const char* text : {"462.56212", "462.5625", "462.562500", "435", "435.", "462,56250", "46256250 ",
                             " 462.5625", "462.5625x", "4a2.56250", "462.5x250", "462.562-5", "462-56250", "FFF.FFFFF"})
        EXPECT_EQ(encodeFrequencyField(text), std::nullopt) << text;
}

// Decoding never refuses. A field of the wrong length, or with digits that are not hex, gives an
// empty text. Hex letters in the leading digits are copied as they stand. The last two digits can
// give more than five decimals, as "462.562100" shows.
TEST(FrequencyField, DecodesFieldsTruncatingTheLastDigits)
{
    // clang-format off
    const FrequencyCase cases[] = {
        {"462.56250", "46256208"},
        {"462.00625", "46200604"},
        {"469.99375", "4699930C"},
        {"462.56212", "46256202"},
        {"462.56237", "46256206"},
        {"462.56200", "46256200"},
        {"462.56206", "46256201"},
        {"462.56293", "4625620F"},
        {"462.562100", "46256210"},
        {"462.5621593", "462562FF"},
        {"4A2.5B200", "4A25B200"},
        {"", "FFFFFFFF"},
        {"FFF.FFF00", "FFFFFF00"},
        {"", "4625620"},
        {"", "462562ZZ"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(decodeFrequencyField(c.field), c.text) << c.field;
}

// Inserts the point after the third digit: 46256250 tens of hertz gives "462.56250"; the loops
// keep every value to eight digits, so three always come before the point.
std::string frequencyText(long tensOfHertz)
{
    std::string text = std::to_string(tensOfHertz);
    text.insert(3, ".");
    return text;
}

// Every point of the 5 kHz and 6.25 kHz rasters with a three-digit MHz part
// comes back unchanged.
TEST(FrequencyField, EveryRasterPointRoundTrips)
{
    // 500 and 625 tens of hertz are the 5 kHz and 6.25 kHz steps, and each loop walks from 100 MHz
    // up to just under 1000 MHz.
    for (long raster : {500, 625}) {
        for (long v = 10000000; v < 100000000; v += raster) {
            const std::string text = frequencyText(v);
            const std::optional<std::string> field = encodeFrequencyField(text);
            // ASSERT stops at the first failing point instead of reporting every later one.
            ASSERT_TRUE(field) << text;
            ASSERT_EQ(field->size(), 8u);
            ASSERT_EQ(decodeFrequencyField(*field), text);
        }
    }
}

}  // namespace
}  // namespace kd72
