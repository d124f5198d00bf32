// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "base/MessageIds.h"
#include "locale/BuiltInTexts.h"
#include "locale/LanguagePack.h"
#include "locale/MessageTexts.h"
#include "locale/PackIds.h"

namespace kd72 {
namespace {

// A pack that gives a few ids texts of its own and leaves the rest out.
MessageTexts packed(const std::string& lines)
{
    // A fixture that does not parse throws, so the test fails loudly instead of using an empty
    // optional.
    const auto pack = LanguagePack::parse(lines);
    if (!pack)
        throw std::runtime_error("not a pack");
    return MessageTexts(*pack);
}

TEST(MessageTexts, FillsPlaceholdersWithTextsNumbersAndMessages)
{
    // These lines are the texts for the ids the cases below render by name; 263 mixes real
    // placeholders with other percent signs.
    const MessageTexts texts = packed("216\tfile %1: %2\n"
                                      "217\t%3 (%1, line %2)\n"
                                      "262\tno reply\n"
                                      "263\t%2%%1 %9 %0 100%\n");
    struct Case {
        const char* name;
        UserMessage message;
        std::string expected;
    };
    const Case cases[] = {
        {"text and message", {IdFileProblem, {"a.r40", UserMessage{IdNoReply}}}, "file a.r40: no reply"},
        {"placeholders out of order, a number", {IdFileLineProblem, {"a.r40", 12, "bad"}}, "bad (a.r40, line 12)"},
        {"missing arguments are left out, other percent signs stay", {IdUnexpectedReply, {"x", "y"}}, "y%x  %0 100%"},
        {"nested twice",
         {IdFileProblem, {"b", UserMessage{IdFileProblem, {"c", UserMessage{IdNoReply}}}}},
         "file b: file c: no reply"},
        {"an argument's own percent signs are not placeholders", {IdFileProblem, {"%2", "50%1"}}, "file %2: 50%1"},
        // What a file or a device says never reaches a terminal as it is.
        {"control characters of an argument are escaped",
         {IdFileProblem, {"\x1B]0;owned\x07.r40", std::string("a\0b\tc\r\n\x7F\xC2\x9B", 10)}},
         "file \\x1B]0;owned\\x07.r40: a\\0b\\tc\\r\\n\\x7F\\u009B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.render(c.message), c.expected) << c.name;
}

TEST(MessageTexts, BuiltInChineseStandsInForWhatThePackLacks)
{
    const UserMessage cancelled{IdTransferEndedAt, {UserMessage{IdStepChannel, {50}}, UserMessage{IdCancelled}}};
    // With no pack both the outer message and the nested one come from the built-in Chinese texts.
    EXPECT_EQ(MessageTexts().render(cancelled), "信道 50：已由用户取消");
    // The pack has a text only for the cancel message, so the outer message still uses its
    // built-in Chinese text.
    EXPECT_EQ(packed("260\tcancelled\n").render(cancelled), "信道 50：cancelled");
    EXPECT_EQ(packed("260\t\n").text(IdCancelled), "已由用户取消") << "an empty pack text counts as missing";
    EXPECT_EQ(MessageTexts().text(IdFileErrorTitle), "文件错误");
}

TEST(MessageTexts, NumbersDoNotFollowTheLocale)
{
    EXPECT_EQ(MessageTexts().render({IdStepChannel, {1234567}}), "信道 1234567");
    // A long argument is printed the same way as an int.
    EXPECT_EQ(MessageTexts().render({IdStepChannel, {-2L}}), "信道 -2");
}

TEST(MessageTexts, ListJoinsEveryMessageInOrder)
{
    const MessageTexts texts = packed("215\t%1; %2\n257\tchannel %1\n");
    const UserMessage list = messageList({{IdStepChannel, {5}}, {IdStepChannel, {9}}, {IdStepChannel, {12}}});
    EXPECT_EQ(texts.render(list), "channel 5; channel 9; channel 12");
    // A one-element list renders as just that element, with no separator.
    EXPECT_EQ(texts.render(messageList({{IdStepChannel, {7}}})), "channel 7");
}

TEST(BuiltInTexts, EachIdOnceWithAText)
{
    std::set<int> seen;
    for (const BuiltInText& entry : builtInTexts()) {
        // The insert's second value is false when the id was already seen, which marks a
        // duplicate.
        EXPECT_TRUE(seen.insert(entry.id).second) << "id " << entry.id << " twice";
        EXPECT_FALSE(entry.text.empty()) << "id " << entry.id;
    }
    // An id that has no built-in text gives an empty string.
    EXPECT_EQ(builtInText(99999), "");
}

}  // namespace
}  // namespace kd72
