// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "table/ChannelTable.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

// Each language gives eight words, listed in the order of Vocabulary's members: the off and on
// words, high and low power, wide and narrow bandwidth, and two voice-mode words.
TEST(Vocabulary, HoldsTheEightWordsOfEachLanguage)
{
    EXPECT_EQ(Vocabulary::forLanguage(1),
              (Vocabulary{"禁用", "启用", "高功率", "低功率", "宽带", "窄带", "压扩", "扰频"}));
    EXPECT_EQ(Vocabulary::forLanguage(2),
              (Vocabulary{"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"}));
    EXPECT_EQ(Vocabulary::forLanguage(3),
              (Vocabulary{"關閉", "開啟", "高功率", "低功率", "寬帶", "窄帶", "壓擴", "擾頻"}));
    // Without a pack: the Simplified Chinese words, never empty ones.
    EXPECT_EQ(Vocabulary::forLanguage(0), Vocabulary::forLanguage(1));
}

// Columns 1 to 10 of one channel.
using Row = std::array<const char*, ColumnCount - 1>;

// Writes the columns from ColRxFreq to the last one; index 0 of a Row belongs to ColRxFreq, hence
// col - 1.
void putRow(ChannelTable& table, int row, const Row& cells)
{
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        table.setCell(col, row, cells[col - 1]);
}

// Checks the same columns one by one and names the row and column of any mismatch.
void expectRow(const ChannelTable& table, int row, const Row& expected)
{
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        EXPECT_EQ(table.cell(col, row), expected[col - 1]) << "row " << row << " column " << col;
}

// The same three channels in each language; tone codes and frequencies
// are no words and stay.
const Row chineseA{"435.00000", "禁用", "440.00000", "D023N", "高功率", "宽带", "启用", "禁用", "启用", "扰频"};
const Row englishA{"435.00000", "OFF", "440.00000", "D023N", "High", "Wide", "ON", "OFF", "ON", "scrambler"};
const Row taiwanA{"435.00000", "關閉", "440.00000", "D023N", "高功率", "寬帶", "開啟", "關閉", "開啟", "擾頻"};
// In row B the receive tone is a number and the transmit tone holds the off word, the reverse of
// row A, so both tone columns are shown being translated.
const Row chineseB{"400.01250", "67.0", "400.01250", "禁用", "低功率", "窄带", "禁用", "启用", "禁用", "压扩"};
const Row englishB{"400.01250", "67.0", "400.01250", "OFF", "Low", "Narrow", "OFF", "ON", "OFF", "Comp"};
const Row taiwanB{"400.01250", "67.0", "400.01250", "關閉", "低功率", "窄帶", "關閉", "開啟", "關閉", "壓擴"};
// Row C's last column holds the off word, so that column translates the off word as well as its
// two voice-mode words.
const Row chineseC{"462.56250", "D754I", "462.56250", "254.1", "高功率", "宽带", "启用", "禁用", "启用", "禁用"};
const Row englishC{"462.56250", "D754I", "462.56250", "254.1", "High", "Wide", "ON", "OFF", "ON", "OFF"};
const Row taiwanC{"462.56250", "D754I", "462.56250", "254.1", "高功率", "寬帶", "開啟", "關閉", "開啟", "關閉"};

// Each step reads the language the cells are in at that moment, not only Chinese: English turns
// into Traditional Chinese and then back into the very first text. Rows 1, 100 and ChannelCount
// cover the first, a middle and the last channel.
TEST(TranslateTable, RoundTripsThroughAllThreeLanguages)
{
    ChannelTable table;
    putRow(table, 1, chineseA);
    putRow(table, 100, chineseB);
    putRow(table, ChannelCount, chineseC);

    translateTable(table, Vocabulary::forLanguage(2));
    expectRow(table, 1, englishA);
    expectRow(table, 100, englishB);
    expectRow(table, ChannelCount, englishC);

    translateTable(table, Vocabulary::forLanguage(3));
    expectRow(table, 1, taiwanA);
    expectRow(table, 100, taiwanB);
    expectRow(table, ChannelCount, taiwanC);

    translateTable(table, Vocabulary::forLanguage(1));
    expectRow(table, 1, chineseA);
    expectRow(table, 100, chineseB);
    expectRow(table, ChannelCount, chineseC);
}

// translateTable matches only exact spellings in their own column: "OFF" in the receive frequency
// column or "High" in the last column stays. So do "off", "high" and "COMP", although
// readColumnWord below accepts other letter cases.
TEST(TranslateTable, RewritesOnlyTheWordsOfEachColumn)
{
    ChannelTable table;
    // Words in columns they do not belong to, other spellings and empty cells stay.
    const Row strangers{"OFF", "High", "禁用", "ON", "ON", "Low", "Wide", "Comp", "scrambler", "High"};
    const Row otherCase{"", "off", "", "Off", "high", "wide", "on", "On", "oN", "COMP"};
    putRow(table, 2, strangers);
    putRow(table, 3, otherCase);
    translateTable(table, Vocabulary::forLanguage(3));
    expectRow(table, 2, strangers);
    expectRow(table, 3, otherCase);
}

// Row 0 is skipped, so a header that reads "OFF" stays even though it matches a word, and the
// channel numbers stay too.
TEST(TranslateTable, LeavesHeadersAndNumbersAlone)
{
    ChannelTable table;
    table.setCell(ColRxTone, 0, "OFF");
    translateTable(table, Vocabulary::forLanguage(1));
    EXPECT_EQ(table.cell(ColRxTone, 0), "OFF");
    EXPECT_EQ(table.cell(ColNumber, 1), "001");
}

}  // namespace
// A text that is any language's word for the column gives the current vocabulary's word, whatever
// its letter case, as "low", "Off" and "SCRAMBLER" show. A tone number, an empty cell or part of a
// word such as "高" gives nullopt.
TEST(Vocabulary, ReadsAColumnsWordInAnyLanguageAndGivesTheCurrentOne)
{
    const Vocabulary english = Vocabulary::forLanguage(2);
    // clang-format off
    const struct {
        int col;
        const char* text;
        std::optional<std::string> word;
    } cases[] = {
        {ColPower, "高功率", "High"},   {ColPower, "low", "Low"},       {ColBandwidth, "窄帶", "Narrow"},
        {ColScanAdd, "開啟", "ON"},     {ColDtmf, "Off", "OFF"},        {ColVoiceMode, "压扩", "Comp"},
        {ColVoiceMode, "SCRAMBLER", "scrambler"}, {ColRxTone, "禁用", "OFF"},
        {ColPower, "ON", std::nullopt},  // a word of another column
        {ColRxTone, "67.0", std::nullopt}, {ColScanAdd, "", std::nullopt}, {ColPower, "高", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(readColumnWord(c.col, c.text, english), c.word) << c.col << " " << c.text;
    // The current pack's own words count even where no language has them.
    Vocabulary own = english;
    own.TextOn = "Ein";
    EXPECT_EQ(readColumnWord(ColScanAdd, "Ein", own), "Ein");
}

}  // namespace kd72
