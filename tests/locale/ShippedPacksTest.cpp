// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "model/Workspace.h"
#include <set>

#include "locale/BuiltInTexts.h"
#include "locale/LanguagePack.h"
#include "locale/NoticeTexts.h"
#include "locale/PackIds.h"

namespace kd72 {
namespace {

// Checks the language packs under the packs folder of the source directory named by
// KD72_SOURCE_DIR, for menu languages 1 to 3. Each pack must load and hold a non-empty text for
// every id the program looks up. Applied to a workspace, it must give that language's vocabulary.
// It must keep the %1 to %9 placeholders of the built-in message texts. The Chinese pack (language
// 1) must also repeat the built-in texts, apart from one column header. The LanguageSwitch fixture
// applies packs in turn to one workspace, showing that words and item lists are translated while
// selections and other cells stay.
const std::string packFolder = std::string(KD72_SOURCE_DIR) + "/packs";

// Loads the pack named by packNameFromMenu for the menu number and throws when load yields
// nothing, so a missing pack stops the calling test with its language named instead of handing
// back an empty pack.
LanguagePack shippedPack(int language)
{
    auto pack = LanguagePack::load(packFolder, packNameFromMenu(language));
    if (!pack)
        throw std::runtime_error("pack of language " + std::to_string(language) + " missing");
    return *pack;
}

// Every text number the program looks up.
std::vector<int> requiredIds()
{
    // Each pair is an inclusive first-last range, so {43, 43} adds only id 43 and {1, 32} adds 32
    // ids.
    std::vector<int> ids;
    // clang-format off
    const std::pair<int, int> ranges[] = {{1, 32}, {34, 41}, {43, 43}, {45, 48}, {56, 62}, {64, 67},
                                          {70, 70}, {73, 85}, {88, 91}, {93, 98}, {141, 143}, {145, 145},
                                          {148, 148}, {150, 151}};
    // clang-format on
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    // The built-in message ids follow the ranges; an id found in both is only checked twice.
    for (const BuiltInText& added : builtInTexts())
        ids.push_back(added.id);
    return ids;
}

// The placeholders %1 to %9 a text uses, each as often as it appears.
std::multiset<char> placeholders(std::string_view text)
{
    // On a match i is moved past the digit, so "%1%1" yields two '1's, and the loop stops one
    // short of the end so a trailing '%' is never read past. In "a%%3" the first '%' is followed
    // by '%' and skipped, and the second gives '3'.
    std::multiset<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(text[++i]);
    return found;
}

TEST(ShippedPacks, HoldEveryTextAndTheirLanguagesWords)
{
    // Menu numbers 1 to 3 each have a shipped pack.
    for (int language = 1; language <= 3; ++language) {
        const LanguagePack pack = shippedPack(language);
        for (const int id : requiredIds())
            EXPECT_FALSE(pack.text(id).empty()) << "language " << language << ", id " << id;

        // A fresh workspace for each language, so the words compared come from this pack alone and
        // not from one applied earlier.
        Workspace ws;
        applyPack(pack, ws);
        EXPECT_EQ(ws.words, Vocabulary::forLanguage(language)) << "language " << language;
    }
}

// Language 1 must hold each built-in message text exactly, so the pack and builtInTexts() cannot
// drift apart.
TEST(ShippedPacks, ChinesePackHoldsTheBuiltInMessageTexts)
{
    const LanguagePack chinese = shippedPack(1);
    for (const BuiltInText& builtIn : builtInTexts())
        EXPECT_EQ(chinese.text(builtIn.id), builtIn.text) << "id " << builtIn.id;
}

// Only the multiset of placeholders is compared, so a translation may reorder %1 and %2 but may
// not drop, add or repeat one.
TEST(ShippedPacks, MessageTextsKeepEveryPlaceholder)
{
    for (int language = 1; language <= 3; ++language) {
        const LanguagePack pack = shippedPack(language);
        for (const BuiltInText& builtIn : builtInTexts())
            EXPECT_EQ(placeholders(pack.text(builtIn.id)), placeholders(builtIn.text))
                << "language " << language << ", id " << builtIn.id << ": " << pack.text(builtIn.id);
    }
}

// Headers before ColVoiceMode must equal builtInHeaders() one for one; the ColVoiceMode header is
// checked apart because the pack's text differs from the built-in one.
TEST(ShippedPacks, ChinesePackHoldsTheBuiltInTexts)
{
    const LanguagePack chinese = shippedPack(1);
    const Workspace builtIn;
    for (int col = 0; col < ColVoiceMode; ++col)
        EXPECT_EQ(chinese.text(columnHeaderIds[col]), builtInHeaders()[col]);
    // The built-in header of column 10 is the historical "channel alias";
    // the pack names what the column holds.
    EXPECT_EQ(chinese.text(columnHeaderIds[ColVoiceMode]), "语音模式");
    // Texts outside the header and message sets are pinned to literal values.
    EXPECT_EQ(chinese.text(IdTimeOutUnit), "分钟");
    EXPECT_EQ(chinese.text(IdBand1), "频段1");
    EXPECT_EQ(chinese.text(IdBand2), "频段2");

    // applyPack fills the option item lists of ws; comparing them with an untouched Workspace
    // shows that the Chinese pack leaves the APO and band select items as built in.
    Workspace ws;
    applyPack(chinese, ws);
    EXPECT_EQ(NoticeTexts::fromPack(chinese).ConfirmText, NoticeTexts::builtIn().ConfirmText);
    EXPECT_EQ(ws.options.items(OptionBox::Apo), builtIn.options.items(OptionBox::Apo));
    EXPECT_EQ(ws.options.items(OptionBox::BandSelect), builtIn.options.items(OptionBox::BandSelect));
}

// One workspace is kept across switches, so each switch in a test starts from what the previous
// one left.
class LanguageSwitch : public ::testing::Test {
protected:
    // Applies the shipped pack of that menu number to the workspace and records the number as its
    // language.
    void switchTo(int language)
    {
        applyPack(shippedPack(language), ws);
        ws.language = language;
    }

    Workspace ws;
};

TEST_F(LanguageSwitch, TranslatesEveryWordAndNothingElse)
{
    // Start in Chinese, so the rows below can be written with the Chinese vocabulary.
    switchTo(1);
    const Vocabulary zh = Vocabulary::forLanguage(1);
    // Three rows that use each word of the map below, mixed with frequencies, a tone and a code
    // that must stay as typed; the number column is left empty here and taken from the table
    // later.
    const RowCells allWords[] = {
        {"", "435.00000", zh.TextOff, "440.00000", "D754I", zh.TextHigh, zh.TextWide, zh.TextOn, zh.TextOff, zh.TextOn,
         zh.TextComp},
        {"", "446.00625", "67.0", "446.00625", zh.TextOff, zh.TextLow, zh.TextNarrow, zh.TextOff, zh.TextOn, zh.TextOff,
         zh.TextScrambler},
        {"", "400.00500", zh.TextOff, "400.00500", zh.TextOff, zh.TextHigh, zh.TextWide, zh.TextOn, zh.TextOff,
         zh.TextOn, zh.TextOff},
    };
    // Channel rows start at 1; row 0 holds the column headers.
    for (int row = 0; row < 3; ++row)
        ws.table.setRow(row + 1, allWords[row]);

    // Builds the expected row by swapping each Chinese word for the same word in the target
    // language and leaving every other cell as it is; the break stops at the first match.
    const auto expectedIn = [&](int language, const RowCells& chinese) {
        const Vocabulary to = Vocabulary::forLanguage(language);
        // clang-format off
        const std::pair<const std::string*, const std::string*> map[] = {
            {&zh.TextOff, &to.TextOff},   {&zh.TextOn, &to.TextOn},         {&zh.TextHigh, &to.TextHigh},
            {&zh.TextLow, &to.TextLow},   {&zh.TextWide, &to.TextWide},     {&zh.TextNarrow, &to.TextNarrow},
            {&zh.TextComp, &to.TextComp}, {&zh.TextScrambler, &to.TextScrambler},
        };
        // clang-format on
        RowCells cells = chinese;
        for (std::string& cell : cells)
            for (const auto& [from, into] : map)
                if (cell == *from) {
                    cell = *into;
                    break;
                }
        return cells;
    };

    // The order 2, 3, 1 ends back in Chinese, so the last round checks that words translated twice
    // return to the original ones.
    for (const int language : {2, 3, 1}) {
        switchTo(language);
        for (int row = 0; row < 3; ++row) {
            RowCells expected = expectedIn(language, allWords[row]);
            // The number column is copied from the table, since only the translated cells are
            // under test.
            expected[ColNumber] = ws.table.cell(ColNumber, row + 1);
            EXPECT_EQ(ws.table.row(row + 1), expected) << "language " << language << ", row " << row + 1;
        }
    }
}

TEST_F(LanguageSwitch, RebuildsItemListsKeepingSelections)
{
    switchTo(1);
    // Selections made by program in Chinese: APO item 0, TimeOut index 5 and band select item 0,
    // with KeyFreqExtension ticked.
    ws.options.programSelect(OptionBox::Apo, 0);
    ws.options.programSelect(OptionBox::TimeOut, 5);
    ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
    ws.options.programSelect(OptionBox::BandSelect, 0);

    // Switching rebuilds each list in English and keeps the selected index: TimeOut stays at 5,
    // and band select item 0 reads "Band 2".
    switchTo(2);
    EXPECT_EQ(ws.options.selectedText(OptionBox::Apo), "OFF");
    EXPECT_EQ(ws.options.items(OptionBox::Apo)[15], "15H");
    EXPECT_EQ(ws.options.items(OptionBox::TimeOut),
              (std::vector<std::string>{"OFF", "1min", "2min", "3min", "4min", "5min", "6min", "7min"}));
    EXPECT_EQ(ws.options.selected(OptionBox::TimeOut), 5);
    EXPECT_EQ(ws.options.selectedText(OptionBox::BandSelect), "Band 2");
    EXPECT_EQ(ws.table.cell(ColRxFreq, 0), "RX freq.");
    // The notice texts are taken from the pack itself, apart from any workspace.
    EXPECT_EQ(NoticeTexts::fromPack(shippedPack(2)).NoticeTitle, "Communication");

    // Language 3 shows that the same indexes survive a second switch.
    switchTo(3);
    EXPECT_EQ(ws.options.selectedText(OptionBox::TimeOut), "5分鐘");
    EXPECT_EQ(ws.options.selectedText(OptionBox::Apo), "關閉");
    EXPECT_EQ(ws.options.selectedText(OptionBox::BandSelect), "頻段2");
}

}  // namespace
}  // namespace kd72
