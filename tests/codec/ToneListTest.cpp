#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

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

TEST(ToneList, CodeLookupsRejectNumbersNotInTheList)
{
    for (int n : {0, 62, 64, 254 + 1, 1000})
        EXPECT_EQ(ctcssCodeByte(n), "") << n;
    for (int n : {0, 18, 24, 755, 999})
        EXPECT_EQ(dcsCodeByte(n), "") << n;
    EXPECT_EQ(ctcssCodeByte(63), "01");
    EXPECT_EQ(ctcssCodeByte(254), "33");
    EXPECT_EQ(dcsCodeByte(17), "01");
    EXPECT_EQ(dcsCodeByte(754), "6B");
}

int leadingNumber(std::string_view text)
{
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// Every entry's code byte is what ctcssCodeByte / dcsCodeByte give for it, and its
// receive and transmit fields decode back to the entry.
TEST(ToneList, EveryEntryRoundTripsThroughItsField)
{
    const Vocabulary words = Vocabulary::forLanguage(1);
    for (int position = 1; position < ToneListSize; ++position) {
        const std::string text(toneText(position));
        SCOPED_TRACE(text);
        const bool isDcs = text.front() == 'D';
        const std::string code = isDcs ? dcsCodeByte(leadingNumber(text.substr(1, 3)))
                                       : ctcssCodeByte(leadingNumber(text));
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
