// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "app/WindowArgs.h"

namespace kd72 {
namespace {

// One table row: the words after the program name, and what parseWindowArgs must return for them.
struct WindowCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<WindowArgs> expected;  // nullopt: a usage error
};

// Runs once per WindowCase, and the lambda at the end of the instantiation names each run after
// the case's name field.
class ParseWindowArgsTest : public testing::TestWithParam<WindowCase> {};

TEST_P(ParseWindowArgsTest, TakesOnlyTheWindowsOptions)
{
    // parseWindowArgs takes the whole command line, so the program name goes in front of the
    // case's words.
    std::vector<std::string> args{"kd72"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto parsed = parseWindowArgs(args);
    // If parsing gives a UsageError where a WindowArgs was expected, std::get throws, and gtest
    // reports that case as failed.
    if (GetParam().expected)
        EXPECT_EQ(std::get<WindowArgs>(parsed), *GetParam().expected);
    else
        EXPECT_TRUE(std::holds_alternative<UsageError>(parsed));
}

// "Unknown" is a prefix of a real option and "StrayWord" is a bare word, and both must be refused
// rather than matched or ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWindowArgsTest,
    testing::Values(WindowCase{"None", {}, WindowArgs{}},
                    WindowCase{"SimulatedRadio", {"--simulated-radio"}, WindowArgs{.simulatedRadio = true}},
                    WindowCase{"Screenshots", {"--screenshots", "docs"}, WindowArgs{.screenshotFolder = "docs"}},
                    WindowCase{"ScreenshotsWithoutFolder", {"--screenshots"}, std::nullopt},
                    WindowCase{"Benchmark", {"--quit-after-first-paint"}, WindowArgs{.quitAfterFirstPaint = true}},
                    WindowCase{"Unknown", {"--simulated"}, std::nullopt},
                    WindowCase{"StrayWord", {"readd"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// "help" counts only as the first word after the program name, while "--help" and "-h" count
// anywhere, even after a command's own options.
TEST(AsksForHelpTest, HelpWordFirstOrHelpOptionAnywhere)
{
    EXPECT_TRUE(asksForHelp({"kd72", "help"}));
    EXPECT_TRUE(asksForHelp({"kd72", "--help"}));
    EXPECT_TRUE(asksForHelp({"kd72", "-h"}));
    EXPECT_TRUE(asksForHelp({"kd72", "read", "--port", "COM1", "--help"}));
    EXPECT_FALSE(asksForHelp({"kd72"}));
    EXPECT_FALSE(asksForHelp({"kd72", "write", "--port", "sim", "help"}));  // a channel file named "help"
}

// Reads the whole file into one string; the tests use it for what the child wrote to errFile.
std::string contents(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The real program, with no display to open a window on: asking for help or
// mistyping an option must end before any window is tried.
class ProgramUsageTest : public testing::Test {
protected:
    // Saves each display variable that is set before changing any of them, so TearDown can put
    // them back.
    void SetUp() override
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // With no display variable set, the xcb platform has nothing to connect to.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    void TearDown() override
    {
        // The platform is unset first, so one that was not set before the test stays unset; a
        // saved value is put back by the loop below.
        unsetenv("QT_QPA_PLATFORM");
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove(errFile);
    }

    std::vector<std::pair<std::string, std::string>> saved;
    // The process id in the name keeps test runs in parallel from sharing one file.
    std::string errFile =
        (std::filesystem::temp_directory_path() / ("kd72-usage-" + std::to_string(getpid()) + ".err")).string();
};

TEST_F(ProgramUsageTest, HelpPrintsTheUsageAndSucceeds)
{
    // Each of the three spellings must print the same first line and exit with status 0.
    for (const char* help : {"--help", "-h", "help"}) {
        test::ChildProcess program({KD72_BINARY, help}, errFile);
        EXPECT_EQ(program.firstLine(), "usage: kd72 [--simulated-radio]") << help;
        EXPECT_EQ(program.wait(), 0) << help;
    }
}

// No window without a display: one line that says so and what works without
// one, and the usage status, instead of the toolkit's abort.
TEST_F(ProgramUsageTest, WithoutADisplayTheWindowSaysSoAndFails)
{
    // Every expected message ends with this same line, so the check below looks only at the tail
    // of standard error.
    const std::string commands = "kd72 read、kd72 write 和 kd72 sim 不需要窗口（见 kd72 --help）。\n";
    struct Case {
        const char* platform;  // nullptr: not set
        const char* display;
        std::string said;
    };
    // The first two cases, with no platform and with xcb, expect the same message; the third sets
    // a DISPLAY and expects the message that names it.
    const Case cases[] = {
        {nullptr, nullptr, "窗口需要图形显示：没有设置 DISPLAY 或 WAYLAND_DISPLAY。" + commands},
        {"xcb", nullptr, "窗口需要图形显示：没有设置 DISPLAY 或 WAYLAND_DISPLAY。" + commands},
        {"xcb", ":4242", "窗口需要图形显示：无法连接图形显示 :4242。" + commands},
    };
    for (const Case& c : cases) {
        // Each case sets or clears both variables, since the previous case may have left them set.
        c.platform ? setenv("QT_QPA_PLATFORM", c.platform, 1) : unsetenv("QT_QPA_PLATFORM");
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        test::ChildProcess program({KD72_BINARY}, errFile);
        // Status 2 is the same status the unknown-option test expects for a usage error.
        EXPECT_EQ(program.wait(), 2) << c.said;
        const std::string err = contents(errFile);
        EXPECT_TRUE(err.ends_with(c.said)) << err;
    }
    // TearDown restores only variables that were set before the test, so a DISPLAY set here would
    // otherwise outlive it.
    unsetenv("DISPLAY");
}

TEST_F(ProgramUsageTest, UnknownOptionPrintsTheUsageToStandardErrorAndFails)
{
    test::ChildProcess program({KD72_BINARY, "--simulated"}, errFile);
    EXPECT_EQ(program.wait(), 2);
    const std::string err = contents(errFile);
    // The message must name the refused option as well as show the usage.
    EXPECT_NE(err.find("--simulated"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: kd72"), std::string::npos) << err;
}

}  // namespace
}  // namespace kd72
