// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "files/Gbk.h"
#include "files/Utf8.h"

namespace kd72 {
namespace {

TEST(Utf8, CountsAndCutsWholeCharacters)
{
    const std::string text = "禁用 OFF";  // two 3-byte characters
    // Two characters of 3 bytes each, plus a blank and "OFF", make 6 characters.
    EXPECT_EQ(utf8Length(text), 6u);
    EXPECT_EQ(utf8Prefix(text, 1), "禁");
    // A count past the end gives the whole text for the prefix and an empty text for the skip.
    EXPECT_EQ(utf8Prefix(text, 99), text);
    EXPECT_EQ(utf8Skip(text, 2), " OFF");
    EXPECT_EQ(utf8Skip(text, 99), "");
    EXPECT_EQ(utf8DropLast("禁用"), "禁");
    EXPECT_EQ(utf8DropLast(""), "");
}

TEST(Utf8, RejectsWhatIsNotUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // Cut-off sequences, lone continuation bytes, overlong forms, surrogates and bytes in another
    // encoding are all invalid. A 4-byte character is valid.
    const Case cases[] = {
        {"ascii", "abc", true},
        {"chinese", "频段1", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"cut-off sequence", "\xE9\xA2", false},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"GBK bytes", "\xBD\xFB\xD3\xC3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(Gbk, ConvertsBothWays)
{
    const std::string gbk = "\xBD\xFB\xD3\xC3 \x80";  // 禁用, blank, euro sign (code page 936 only)
    // The result carries the converted text, an ok() flag and failedAt for the offset where
    // conversion stopped.
    const Recoded utf8 = gbkToUtf8(gbk);
    ASSERT_TRUE(utf8.ok());
    EXPECT_EQ(utf8.text, "禁用 €");
    // Converting back gives the original bytes exactly.
    EXPECT_EQ(utf8ToGbk(utf8.text).text, gbk);
    // Traditional characters are in code page 936 too.
    EXPECT_TRUE(utf8ToGbk("關閉開啟寬帶窄帶壓擴擾頻").ok());
}

TEST(Gbk, ReportsWhereConversionFails)
{
    // failedAt is the byte offset of the first byte that cannot be converted: after "ab" that is
    // 2, whether the byte is invalid or a pair cut off at the end.
    EXPECT_EQ(gbkToUtf8("ab\xFF"
                        "cd")
                  .failedAt,
              2u);
    EXPECT_EQ(gbkToUtf8("ab\xBD").failedAt, 2u);  // first byte of a pair at the end
    // In the other direction the offset also counts bytes, and the 4-byte character starts at byte
    // 2.
    EXPECT_EQ(utf8ToGbk("ab😀").failedAt, 2u);
}

}  // namespace
}  // namespace kd72
