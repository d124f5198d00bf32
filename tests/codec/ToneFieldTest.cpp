// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codec/ToneField.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

struct ToneEncoding {
    const char* text;
    const char* receive;
    const char* transmit;
};

TEST(ToneField, EncodesTonesWithTheirTypeBytes)
{
    const Vocabulary words = Vocabulary::forLanguage(1);
    // clang-format off
    const ToneEncoding cases[] = {
        {"67.0", "0282", "0281"},
        {"100.0", "0E82", "0E81"},
        {"254.1", "3382", "3381"},
        {"D023N", "02C4", "02C3"},
        {"D023I", "02E4", "02E3"},
        {"D754I", "6BE4", "6BE3"},
        {" 67.0\t", "0282", "0281"},
        {"", "FF00", "FF00"},
        {"   ", "FF00", "FF00"},
        {"禁用", "FF00", "FF00"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encodeRxToneField(c.text, words), c.receive);
        EXPECT_EQ(encodeTxToneField(c.text, words), c.transmit);
    }
}

// Never a field of the wrong length: a text outside the tone list has no code.
TEST(ToneField, TextsOutsideTheListCannotBeEncoded)
{
    const Vocabulary words = Vocabulary::forLanguage(1);
    for (const char* text : {"67", "67.5", "62.5", "100", "D018N", "D023X", "d023n", "D023", "OFF", "abc", "D0234N"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(encodeRxToneField(text, words), std::nullopt);
        EXPECT_EQ(encodeTxToneField(text, words), std::nullopt);
    }
}

struct ToneDecoding {
    const char* field;
    std::optional<std::string> text;
};

TEST(ToneField, DecodesByTheKindNibble)
{
    const Vocabulary words = Vocabulary::forLanguage(1);
    const std::string off = words.TextOff;
    const ToneDecoding cases[] = {
        {"FF00", off},
        {"FFFF", off},
        {"0000", off},
        {"0282", "67.0"},
        {"3382", "254.1"},
        {"3381", "254.1"},
        {"6BC3", "D754N"},
        {"01E4", "D017I"},
        {"01C0", "D017N"},
        // Kinds that name nothing leave the cell unwritten.
        {"0590", std::nullopt},
        {"0110", std::nullopt},
        {"01A2", std::nullopt},
        {"01D2", std::nullopt},
        {"01G2", std::nullopt},
        {"012", std::nullopt},
        // Codes outside their kind's range show no tone.
        {"0082", off},
        {"3482", off},
        {"FF82", off},
        {"00C4", off},
        {"6CC4", off},
        {"6CE3", off},
        {"ZZ82", off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(decodeToneField(c.field, words), c.text);
    }
}

TEST(ToneField, OffWordFollowsTheLanguage)
{
    const Vocabulary english = Vocabulary::forLanguage(2);
    EXPECT_EQ(decodeToneField("FF00", english), "OFF");
    EXPECT_EQ(encodeRxToneField("OFF", english), "FF00");
    EXPECT_EQ(encodeRxToneField("禁用", english), std::nullopt);

    // A pack's word with a blank at its end is still the word: the cell it
    // wrote, trimmed as every tone cell is, means off.
    Vocabulary packed = english;
    packed.TextOff = "OFF ";
    EXPECT_EQ(encodeRxToneField("OFF ", packed), "FF00");
    EXPECT_EQ(encodeTxToneField(packed.TextOff, packed), "FF00");
}

}  // namespace
}  // namespace kd72
