// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

#include "codec/HexText.h"
#include "codec/ToneField.h"
#include "codec/ToneList.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

TEST(ToneList, HasTheRadioOrder)
{
    const auto items = toneListItems(Vocabulary::forLanguage(2));
    ASSERT_EQ(items.size(), std::size_t(ToneListSize));
    EXPECT_EQ(items[0], "OFF");
    EXPECT_EQ(items[1], "63.0");
    EXPECT_EQ(items[51], "254.1");
    EXPECT_EQ(items[52], "D017N");
    EXPECT_EQ(items[53], "D023N");
    EXPECT_EQ(items[158], "D754N");
    EXPECT_EQ(items[159], "D017I");
    EXPECT_EQ(items[160], "D023I");
    EXPECT_EQ(items[265], "D754I");
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size());
}

TEST(ToneList, TextOutsideTheListIsEmpty)
{
    EXPECT_EQ(toneText(-1), "");
    EXPECT_EQ(toneText(ToneListSize), "");
    EXPECT_EQ(toneText(0), BuiltInToneOff);
}

// The radio's code byte of a tone, found as the radio's own tables number
// them: the n-th CTCSS tone by its whole hertz, the n-th DCS code by its
// digits, counted from 1 within the kind.
std::string codeByteOf(const std::string& text)
{
    const bool isDcs = text.front() == 'D';
    const auto number = [](std::string_view digits) {
        int n = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), n);
        return n;
    };
    const int wanted = isDcs ? number(std::string_view(text).substr(1, 3)) : number(text);
    int index = 0;
    for (int position = 1; position < ToneListSize; ++position) {
        const std::string_view other = toneText(position);
        if ((other.front() == 'D') != isDcs || (isDcs && other.back() != 'N'))
            continue;
        ++index;
        if ((isDcs ? number(other.substr(1, 3)) : number(other)) == wanted)
            return hexByte(unsigned(index));
    }
    return {};
}

TEST(ToneList, CodeBytesCountWithinEachKind)
{
    EXPECT_EQ(codeByteOf("63.0"), "01");
    EXPECT_EQ(codeByteOf("254.1"), "33");
    EXPECT_EQ(codeByteOf("D017N"), "01");
    EXPECT_EQ(codeByteOf("D754I"), "6B");
}

// Every entry's fields carry its code byte, and decode back to the entry.
TEST(ToneList, EveryEntryRoundTripsThroughItsField)
{
    const Vocabulary words = Vocabulary::forLanguage(1);
    for (int position = 1; position < ToneListSize; ++position) {
        const std::string text(toneText(position));
        SCOPED_TRACE(text);
        const std::string code = codeByteOf(text);
        ASSERT_EQ(code.size(), 2u);

        const auto rx = encodeRxToneField(text, words);
        const auto tx = encodeTxToneField(text, words);
        ASSERT_TRUE(rx && tx);
        EXPECT_EQ(rx->substr(0, 2), code);
        EXPECT_EQ(tx->substr(0, 2), code);
        EXPECT_EQ(decodeToneField(*rx, words), text);
        EXPECT_EQ(decodeToneField(*tx, words), text);
    }
}

}  // namespace
}  // namespace kd72
