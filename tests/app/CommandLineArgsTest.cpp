// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLineArgs.h"
#include "base/MessageIds.h"

namespace kd72 {
namespace {

// One row of the table below: `name` becomes the test's suffix in its reported name, `args` are
// the words after the program name, and `ok` says whether parseCommandLine must return
// CommandLineArgs rather than a UsageError.
struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

// A parameterised suite with no state of its own; each ParseCase instantiated below runs
// AcceptsOnlyWellFormedCommands once.
class ParseCommandLineTest : public testing::TestWithParam<ParseCase> {};

// Only which alternative the parse result holds is checked, not the parsed values or the reason
// for a refusal; KeepsTheValues and NamesTheOptionGivenTwice cover those.
TEST_P(ParseCommandLineTest, AcceptsOnlyWellFormedCommands)
{
    // parseCommandLine takes the whole argument list with the program name first, as main passes
    // it, so "kd72" is put in front and each case lists only what follows.
    std::vector<std::string> args{"kd72"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // For example "ReadWithoutOutput" gives no -o, so the result holds a UsageError,
    // holds_alternative yields false and that matches ok == false.
    EXPECT_EQ(std::holds_alternative<CommandLineArgs>(parseCommandLine(args)), GetParam().ok);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    testing::Values(ParseCase{"Read", {"read", "--port", "COM1", "-o", "x.r40"}, true},
                    ParseCase{"ReadAllOptions", {"read", "-o", "x.r40", "--fast", "--single-head", "--lang", "0", "--port", "sim"}, true},
                    ParseCase{"ReadWithoutOutput", {"read", "--port", "COM1"}, false},
                    ParseCase{"ReadLanguageOutOfRange", {"read", "--port", "COM1", "--lang", "4", "-o", "x"}, false},
                    ParseCase{"ReadLanguageNotNumber", {"read", "--port", "COM1", "--lang", "1x", "-o", "x"}, false},
                    ParseCase{"Write", {"write", "--port", "/dev/ttyUSB0", "--password", "012345", "in.r40"}, true},
                    ParseCase{"WriteVerifyStrict", {"write", "--verify", "--port", "sim", "--strict", "in.r40"}, true},
                    ParseCase{"ReadVerify", {"read", "--port", "COM1", "--verify", "-o", "x.r40"}, false},
                    ParseCase{"ReadStrict", {"read", "--port", "COM1", "--strict", "-o", "x.r40"}, false},
                    ParseCase{"WritePasswordFiveDigits", {"write", "--port", "sim", "--password", "01234", "in.r40"}, false},
                    ParseCase{"WritePasswordLetters", {"write", "--port", "sim", "--password", "01234a", "in.r40"}, false},
                    ParseCase{"WriteTwoFiles", {"write", "--port", "sim", "a.r40", "b.r40"}, false},
                    ParseCase{"WriteWithoutPort", {"write", "a.r40"}, false},
                    ParseCase{"WriteLangNotAnOption", {"write", "--port", "sim", "--lang", "1", "a.r40"}, false},
                    ParseCase{"Sim", {"sim", "--single-head", "--image", "img", "--pace"}, true},
                    ParseCase{"SimNoPort", {"sim", "--port", "COM1"}, false},
                    ParseCase{"MissingValue", {"read", "-o", "x.r40", "--port"}, false},
                    ParseCase{"Export", {"export", "in.r40", "-o", "out.csv"}, true},
                    ParseCase{"ExportWithoutOutput", {"export", "in.r40"}, false},
                    ParseCase{"ExportWithoutInput", {"export", "-o", "out.csv"}, false},
                    ParseCase{"ExportTakesNoPort", {"export", "--port", "COM1", "in.r40", "-o", "out.csv"}, false},
                    ParseCase{"ExportTakesNoSkipBad", {"export", "in.r40", "-o", "out.csv", "--skip-bad"}, false},
                    ParseCase{"Import", {"import", "--renumber", "in.csv", "--skip-bad", "-o", "out.r40", "--lang", "2"}, true},
                    ParseCase{"ImportWithoutInput", {"import", "-o", "out.r40"}, false},
                    ParseCase{"ImportWithoutOutput", {"import", "in.csv"}, false},
                    ParseCase{"ImportTwoFiles", {"import", "a.csv", "b.csv", "-o", "out.r40"}, false},
                    ParseCase{"Pack", {"pack", "--to-text", "english.dll"}, true},
                    ParseCase{"PackWithoutFile", {"pack"}, false},
                    ParseCase{"PackFileWithoutOption", {"pack", "english.dll"}, false},
                    ParseCase{"ExportTakesNoReplace", {"export", "in.r40", "-o", "out.csv", "--replace"}, false},
                    ParseCase{"ReadTakesNoRenumber", {"read", "--port", "COM1", "-o", "x.r40", "--renumber"}, false},
                    ParseCase{"NoVerb", {"--port", "COM1"}, false},
                    ParseCase{"WriteStandardInput", {"write", "--port", "sim", "-"}, true},
                    ParseCase{"PortTwice", {"read", "--port", "COM1", "--port", "COM2", "-o", "x"}, false},
                    ParseCase{"OutputTwice", {"read", "--port", "COM1", "-o", "x", "-o", "y"}, false},
                    ParseCase{"FlagTwice", {"write", "--port", "sim", "--fast", "--fast", "in.r40"}, false},
                    ParseCase{"ImageTwice", {"sim", "--image", "a", "--image", "b"}, false},
                    ParseCase{"Ports", {"ports"}, true},
                    ParseCase{"PortsWithPort", {"ports", "--port", "COM1"}, false},
                    ParseCase{"PortsSingleHead", {"ports", "--single-head"}, false},
                    ParseCase{"PortsWithFile", {"ports", "x.r40"}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

CommandLineArgs writeArgs()
{
    // Fields left unset keep the defaults of CommandLineArgs, so comparing the whole struct also
    // proves the parser set nothing else, such as an output or the import flags.
    CommandLineArgs expected;
    expected.verb = CommandLineArgs::Verb::Write;
    expected.port = "COM3";
    expected.fast = true;
    expected.password = "123456";
    expected.verify = true;
    expected.file = "in.r40";
    return expected;
}

// The table shows --lang 0 accepted and --lang 4 refused; 3 is a value that must come through
// unchanged, together with all three import flags.
CommandLineArgs importArgs()
{
    CommandLineArgs expected;
    expected.verb = CommandLineArgs::Verb::Import;
    expected.file = "list.csv";
    expected.output = "out.r40";
    expected.language = 3;
    expected.skipBad = true;
    expected.renumber = true;
    expected.replace = true;
    return expected;
}

// The words come in a different order from the fields set in writeArgs and importArgs, so these
// cases also show that options may come before or after the file and in any order.
TEST(ParseCommandLineTest, KeepsTheValues)
{
    // Unlike the table above, these word lists include the program name, since parseCommandLine is
    // called on them directly.
    const std::pair<std::vector<std::string>, CommandLineArgs> cases[] = {
        {{"kd72", "write", "--fast", "--port", "COM3", "--password", "123456", "--verify", "in.r40"}, writeArgs()},
        {{"kd72", "import", "--skip-bad", "list.csv", "-o", "out.r40", "--renumber", "--lang", "3", "--replace"},
         importArgs()},
    };
    // std::get throws if the parse failed, which fails the test; words[1], the verb, tells which
    // case went wrong.
    for (const auto& [words, expected] : cases)
        EXPECT_EQ(std::get<CommandLineArgs>(parseCommandLine(words)), expected) << words[1];
}

TEST(ParseCommandLineTest, NamesTheOptionGivenTwice)
{
    // --port comes once before -o and again after it, so the repeat is found only after other
    // options have been taken.
    const auto parsed = parseCommandLine({"kd72", "read", "--port", "COM1", "-o", "x.r40", "--port", "COM2"});
    // ASSERT rather than EXPECT, so std::get below is never reached with the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    // The reason carries the repeated option's own spelling as its argument, with message id
    // IdOptionRepeated.
    EXPECT_EQ(std::get<UsageError>(parsed).reason, (UserMessage{IdOptionRepeated, {"--port"}}));
}

}  // namespace
}  // namespace kd72
