// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "files/IniDocument.h"

namespace kd72 {
namespace {

TEST(IniDocument, FindsSectionsAndKeysWithoutRegardToCase)
{
    // The document takes its lines one by one. "com=9" comes before any section, and "x" has no
    // equals sign.
    const IniDocument ini({"com=9", "[Open]", "COM=2", "com=3", "", "[list1_rx]", "combo0=a=b", "[other]", "x"});
    EXPECT_EQ(ini.integer("open", "com"), 2);           // before any section: ignored; first key counts
    EXPECT_EQ(ini.value("LIST1_RX", "Combo0"), "a=b");  // split at the first equals sign
    // A key that is missing from a section that exists gives nullopt, just as a missing section
    // does.
    EXPECT_EQ(ini.value("open", "lang"), std::nullopt);
    EXPECT_EQ(ini.value("missing", "com"), std::nullopt);
}

TEST(IniDocument, SectionNamedTwiceAddsItsKeysAndTheFirstValueCounts)
{
    // Both "[open]" and "[OPEN]" name the same section, so their keys are merged into one.
    const IniDocument ini({"[open]", "com=2", "[list1_rx]", "listnow=0", "[OPEN]", "com=3", "lang=2"});
    EXPECT_EQ(ini.integer("open", "com"), 2);
    EXPECT_EQ(ini.integer("open", "lang"), 2);
    // Keys stay with their own section: "lang" under "[OPEN]" is not visible from "list1_rx".
    EXPECT_EQ(ini.integer("list1_rx", "lang"), std::nullopt);
}

// Decimal numbers with a sign or surrounding blanks are accepted, and so is hex with 0x or 0X.
// Trailing characters, a bare prefix, an empty text or a value past the int range (99999999999 >
// 2147483647) all give nullopt.
TEST(IniDocument, ReadsIntegersOrNothing)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // clang-format off
    const Case cases[] = {
        {"13", 13}, {"-1", -1}, {" 2 ", 2}, {"0x1F", 31}, {"0X10", 16}, {"0", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt}, {"1.5", std::nullopt},
        {"0x", std::nullopt}, {"99999999999", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(readIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(IniDocument, ValuesAreCutTo2047Characters)
{
    const std::string longValue(3000, 'x');
    // Each character here takes 3 bytes, so 2100 of them make 6300 bytes. Cutting to 2047
    // characters leaves 6141 bytes, which shows the limit counts characters and never splits one.
    std::string chinese;
    for (int i = 0; i < 2100; ++i)
        chinese += "频";
    const IniDocument ini({"[s]", "k=" + longValue, "c=" + chinese});
    EXPECT_EQ(ini.value("s", "k")->size(), 2047u);
    EXPECT_EQ(ini.value("s", "c")->size(), 2047u * 3);  // whole characters
}

TEST(IniDocument, WritesInCallOrder)
{
    // add writes key=value under the section added most recently, and integers are written in
    // decimal.
    IniDocument ini;
    ini.addSection("open");
    ini.add("com", 1);
    ini.add("name", "x");
    EXPECT_EQ(ini.lines(), (std::vector<std::string>{"[open]", "com=1", "name=x"}));
    EXPECT_EQ(ini.integer("OPEN", "com"), 1);
}

}  // namespace
}  // namespace kd72
