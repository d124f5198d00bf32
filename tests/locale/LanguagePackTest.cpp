// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "locale/LanguagePack.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using namespace std::string_literals;

TEST(LanguagePack, ReadsNumberedTexts)
{
    const auto pack = LanguagePack::parse("\xEF\xBB\xBF# comment\r\n"
                                          "34\t禁用\r\n"
                                          "\n"
                                          "61\tOrvanta\tVELCOR\n"  // a tab inside the text stays
                                          "48\t\n"                 // an empty text
                                          "34\tsecond\n"           // the first line of an id counts
                                          "x7\tnot a number\n"
                                          "no tab here\n"
                                          "#35\tcommented out\n"
                                          "65535\tthe last number\n"
                                          "65536\tbeyond the numbers of a pack\n"
                                          "-1\tbelow them\n"
                                          "90\tlast line without end");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(34), "禁用");
    EXPECT_EQ(pack->text(61), "Orvanta\tVELCOR");
    EXPECT_EQ(pack->text(48), "");
    // An id with no line, here one only commented out, gives an empty text.
    EXPECT_EQ(pack->text(35), "");
    EXPECT_EQ(pack->text(7), "");
    EXPECT_EQ(pack->text(90), "last line without end");
    EXPECT_EQ(pack->text(65535), "the last number");
    // The empty text of 48 is still an entry. 65536 and -1 fall outside 0 to 65535 and are
    // dropped.
    EXPECT_EQ(pack->texts().size(), 5u) << "no text beyond the numbers a pack may hold";
}

TEST(LanguagePack, TextsAreCutTo253WholeCharacters)
{
    std::string chinese;
    for (int i = 0; i < 300; ++i)
        chinese += "频";
    // Each "频" is three bytes of UTF-8, so 300 of them make 900 bytes. The cut keeps 253
    // characters, 759 bytes, and never splits a character.
    const auto pack = LanguagePack::parse("1\t" + chinese + "\n2\t" + std::string(300, 'a') + "\n");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(1).size(), 253u * 3);
    EXPECT_EQ(pack->text(2).size(), 253u);
}

TEST(LanguagePack, BinaryIsNoPack)
{
    // The s suffix keeps the embedded NULs in the literal; without it the string would end at the
    // first NUL.
    EXPECT_FALSE(LanguagePack::parse("MZ\x90\0\x03\0\0\0"s));
    EXPECT_FALSE(LanguagePack::parse("34\t\xBD\xFB\xD3\xC3\n"));  // code page 936, not UTF-8
}

TEST(LanguagePack, FoundByNameWithoutRegardToCase)
{
    test::TempFolder folder;
    test::writeBytes(folder.file("Taiwan.dll"), "34\t關閉\n");
    // The file is Taiwan.dll and is asked for as "taiwan", so the name match ignores case.
    const auto pack = LanguagePack::load(folder.path().string(), "taiwan");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(34), "關閉");
    EXPECT_FALSE(LanguagePack::load(folder.path().string(), "english"));
    // A folder that does not exist gives no pack and throws nothing.
    EXPECT_FALSE(LanguagePack::load(folder.file("nowhere"), "taiwan"));
}

TEST(LanguagePack, NamesOfTheThreePacks)
{
    struct Case {
        int language;
        std::string_view atStart, fromMenu;
    };
    // The start-up names and the menu names differ only in case for languages 1 and 3. Language 0
    // and language 4, outside the three packs, give empty names.
    const Case cases[] = {
        {1, "Chinese", "chinese"}, {2, "english", "english"}, {3, "Taiwan", "taiwan"}, {0, "", ""}, {4, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packNameAtStart(c.language), c.atStart) << c.language;
        EXPECT_EQ(packNameFromMenu(c.language), c.fromMenu) << c.language;
    }
}

}  // namespace
}  // namespace kd72
