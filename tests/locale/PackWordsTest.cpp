// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "files/ChannelFile.h"
#include "locale/LanguagePack.h"
#include "locale/PackWords.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using namespace std::string_literals;

TEST(PackWords, OnlyWordsAChannelFileCanHoldStandInCells)
{
    struct Case {
        const char* name;
        std::string word;
        std::optional<UserMessage> why;
    };
    std::string chinese32;
    for (int i = 0; i < 32; ++i)
        chinese32 += "频";
    // The length limit counts characters, not bytes: 32 Chinese characters are 96 bytes of UTF-8
    // and still pass. The s suffix on the NUL case keeps the bytes after the NUL.
    const Case cases[] = {
        {"plain", "High", std::nullopt},
        {"empty, as without a pack", "", std::nullopt},
        {"blanks inside", "Very high", std::nullopt},
        {"32 characters", std::string(32, 'x'), std::nullopt},
        {"32 Chinese characters", chinese32, std::nullopt},
        {"separator", "Hi|gh", UserMessage{IdWordHoldsBar}},
        {"CR before the line end", "High\r", UserMessage{IdWordHoldsControl}},
        {"tab", "Hi\tgh", UserMessage{IdWordHoldsControl}},
        {"C1 control", "Hi\xC2\x85gh", UserMessage{IdWordHoldsControl}},
        {"NUL", "Hi\0gh"s, UserMessage{IdWordHoldsControl}},
        {"33 characters", std::string(33, 'x'), UserMessage{IdWordTooLong, {32}}},
        {"no code page 936 form", "High 😀", UserMessage{IdWordNotCodePage936}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whyNoChannelWord(c.word), c.why) << c.name;
}

class HostilePack : public ::testing::Test {
protected:
    HostilePack()
    {
        // Language 2 is the English pack, by packNameFromMenu, and ws.words starts as its built-in
        // vocabulary.
        ws.language = 2;
        ws.words = Vocabulary::forLanguage(2);
    }

    // The English words with `changes` put over some of them.
    static LanguagePack englishWith(const std::string& changes)
    {
        // The changes come first because the first line of an id wins, so they override the
        // English defaults that follow.
        return *LanguagePack::parse(changes + "34\tOFF\n35\tON\n36\tHigh\n37\tLow\n74\tWide\n75\tNarrow\n"
                                              "78\tComp\n79\tscrambler\n",
                                    "english.dll");
    }

    Workspace ws;
};

TEST_F(HostilePack, RefusedWordsKeepTheBuiltInWordAndAreNamed)
{
    // The pack keeps one CR of "Wide\r\r\n", which the message shows escaped. The 50-character
    // word is shown cut to 40 characters plus an ellipsis.
    const auto refused = applyPack(englishWith("36\tHi|gh\n74\tWide\r\r\n78\t" + std::string(50, 'c') + "\n"), ws);
    // Every refused word is skipped, so the vocabulary stays exactly the built-in one.
    EXPECT_EQ(ws.words, Vocabulary::forLanguage(2));
    const std::vector<UserMessage> expected{
        {IdPackWordNotUsed, {"english.dll", 36, "Hi|gh", UserMessage{IdWordHoldsBar}, "High"}},
        {IdPackWordNotUsed, {"english.dll", 74, "Wide\\r", UserMessage{IdWordHoldsControl}, "Wide"}},
        {IdPackWordNotUsed, {"english.dll", 78, std::string(40, 'c') + "…", UserMessage{IdWordTooLong, {32}}, "Comp"}},
    };
    EXPECT_EQ(refused, expected);
    // A pack with only acceptable words refuses nothing.
    EXPECT_TRUE(applyPack(englishWith(""), ws).empty());
}

TEST_F(HostilePack, SavedFilesStillOpenAsTheyWereSaved)
{
    const LanguagePack pack = englishWith("36\tHi|gh\n35\tO\rN\n");
    ASSERT_FALSE(applyPack(pack, ws).empty());
    // The row stores the workspace's words, not literals, so it holds whatever the pack left in
    // force after the refusal.
    ws.table.setRow(1, {"", "438.50000", "OFF", "438.50000", "OFF", ws.words.TextHigh, "Wide", ws.words.TextOn, "OFF",
                        ws.words.TextOn, "OFF"});
    test::TempFolder folder;
    const std::string path = folder.file("x.r40");
    // Saving and opening each give nothing when they succeed, so ASSERT_FALSE checks that they
    // went through.
    ASSERT_FALSE(saveChannelFile(path, ws));

    Workspace opened;
    opened.language = 2;
    opened.words = Vocabulary::forLanguage(2);
    // The reopening workspace gets the same pack, so its words match the ones that were saved.
    [[maybe_unused]] const auto refused = applyPack(pack, opened);
    ASSERT_FALSE(openChannelFile(path, opened));
    EXPECT_EQ(opened.table.row(1), ws.table.row(1));
}

TEST(PackTexts, ShownTextsDropControlCharactersButTheTab)
{
    // text() drops control characters, C1 ones such as the pair in id 2 included, and keeps the
    // tab. heldText() keeps the bytes as held, with one CR of the CRLF line end removed.
    const auto pack = LanguagePack::parse("1\tAb\x01out\x7F\n2\tO\xC2\x9FK\r\r\n61\tOrvanta\tVELCOR\n");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(1), "About");
    EXPECT_EQ(pack->text(2), "OK");
    EXPECT_EQ(pack->text(61), "Orvanta\tVELCOR");
    EXPECT_EQ(pack->heldText(2), "O\xC2\x9FK\r");
}

}  // namespace
}  // namespace kd72
