// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands never do: lose a set-up, destroy their own input, write
// to a radio from a file they could not read, leave a port locked, or end
// with status 0 when their output was lost.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "CommandLineFixture.h"
#include "files/Gbk.h"
#include "link/MemoryMap.h"
#include "link/PortLock.h"
#include "link/RadioMemory.h"
#include "model/Workspace.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChannelExchangeTest;
using test::ChildProcess;
using test::CommandLineTest;
using test::contents;

// The bytes of a channel file in `language` with the changes `change` makes
// to a set-up that has the factory band in every list.
std::string channelFileWith(int language, const std::function<void(Workspace&)>& change)
{
    // The vocabulary comes from the same language as the file, so the cell words putChannel takes
    // from ws.words are ones the file's language knows.
    Workspace ws;
    ws.language = language;
    ws.words = Vocabulary::forLanguage(language);
    // The default band is offered before `change` runs, so a change can still alter the bands or
    // the options on top of it.
    offerDefaultBand(ws.bands);
    change(ws);
    // std::get throws if the lines could not be encoded, which fails the calling test rather than
    // writing a broken file.
    return std::get<std::string>(encodeTextLines(channelFileLines(ws)));
}

// A channel of `ws` at `frequency`, in its own words.
void putChannel(Workspace& ws, int channel, const std::string& frequency)
{
    const Vocabulary& w = ws.words;
    // Eleven cells: an empty first cell, the frequency in the second and fourth, and the rest
    // taken from ws.words, so the row stays readable under any language the workspace uses.
    ws.table.setRow(channel, {"", frequency, w.TextOff, frequency, w.TextOff, w.TextHigh, w.TextWide, w.TextOn,
                              w.TextOff, w.TextOn, w.TextOff});
}

// The line of a channel file that starts with `key`.
std::string lineOf(const std::string& file, const std::string& key)
{
    // Searching for "\r\n" + key matches `key` only at the start of a line, never inside one; the
    // first line of a file cannot be found this way. For example, with "...\r\nSquelch 7 7\r\n..."
    // and key "Squelch " the result is "Squelch 7 7", without its line end; a missing key gives an
    // empty string.
    const std::size_t at = file.find("\r\n" + key);
    return at == std::string::npos ? std::string() : file.substr(at + 2, file.find("\r\n", at + 2) - at - 2);
}

// The channel files hold their Chinese words in GBK, so a word must be converted before it is
// searched for or replaced in the file's bytes.
std::string gbkText(const char* utf8) { return utf8ToGbk(utf8).text; }

std::optional<int> runShell(const std::string& command, const std::string& errFile)
{
    // Through the shell so that commands can redirect and use exec; a run still going after the
    // default wait gives nullopt, which equals no status.
    return ChildProcess({"/bin/sh", "-c", command}, errFile).wait();
}

TEST_F(ChannelExchangeTest, ImportOntoAnExistingFileKeepsItsSetUp)
{
    // Language 2 matches the settings file of ChannelExchangeTest; squelch 7 and a channel 5 at
    // 438 MHz are what the import must keep and drop respectively.
    const std::string existing = channelFileWith(2, [](Workspace& ws) {
        ws.options.programSelect(OptionBox::Squelch, 7);
        putChannel(ws, 5, "438.00000");
    });
    // Two identical files: radio.r40 takes a plain import, copy.r40 takes one with --replace.
    std::ofstream(path("radio.r40"), std::ios::binary) << existing;
    std::ofstream(path("copy.r40"), std::ios::binary) << existing;
    // One CSV row: location 1 at 435, which the import writes padded to five decimals.
    std::ofstream(path("plan.csv"), std::ios::binary) << "Location,Frequency\r\n1,435\r\n";

    // Without --replace the import goes into the existing file.
    ASSERT_EQ(run({"import", path("plan.csv"), "-o", path("radio.r40")}), 0) << contents(path("run.err"));
    const std::string kept = contents(path("radio.r40"));
    // The squelch option of the existing file survives the import.
    EXPECT_EQ(lineOf(kept, "Squelch "), "Squelch 7 7");
    // The CSV's channel is written as channel 1.
    EXPECT_NE(kept.find("CH001 | 435.00000 | "), std::string::npos);
    // The channel 5 at 438.00000 is gone, since the import replaces the whole table.
    EXPECT_EQ(kept.find("438.00000"), std::string::npos) << "the import replaces every channel";

    // --replace writes the file a new import writes.
    ASSERT_EQ(run({"import", path("plan.csv"), "-o", path("new.r40")}), 0) << contents(path("run.err"));
    // With --replace the existing file is overwritten byte for byte as a fresh import writes it,
    // so its squelch setting is lost.
    ASSERT_EQ(run({"import", path("plan.csv"), "-o", path("copy.r40"), "--replace"}), 0) << contents(path("run.err"));
    EXPECT_EQ(contents(path("copy.r40")), contents(path("new.r40")));
    // Proves the squelch line really differs, so the equality above is not the plain import's
    // result.
    EXPECT_NE(lineOf(contents(path("copy.r40")), "Squelch "), "Squelch 7 7");
}

TEST_F(ChannelExchangeTest, ImportThatWouldLoseSomethingWritesNothing)
{
    // A channel file in language 2 with one channel, to be left untouched by every refused import.
    const std::string existing = channelFileWith(2, [](Workspace& ws) { putChannel(ws, 5, "438.00000"); });
    std::ofstream(path("radio.r40"), std::ios::binary) << existing;
    // A header with no rows: nothing to import.
    std::ofstream(path("header.csv"), std::ios::binary) << "Location,Frequency,Name\r\n";
    std::ofstream(path("plan.csv"), std::ios::binary) << "Location,Frequency\r\n1,435\r\n";
    // A file with the channel extension that does not start with the channel file's first line.
    std::ofstream(path("notes.r40"), std::ios::binary) << "my notes, not a channel file\r\n";

    struct Case {
        std::vector<std::string> args;
        std::string said;
        std::string file;
    };
    // Three refusals: a CSV without channels, a --lang that differs from the language the target
    // was saved under, and a target that is not a channel file.
    const Case cases[] = {
        {{"import", path("header.csv"), "-o", path("radio.r40")},
         "Cannot import the CSV file\n  \"" + path("header.csv") + "\": no channels in it; nothing was imported.\n",
         path("radio.r40")},
        {{"import", path("plan.csv"), "-o", path("radio.r40"), "--lang", "1"},
         "Cannot import the CSV file\n  \"" + path("radio.r40") +
             "\" was saved under display language 2. Give --lang 2, or --replace to write a new file.\n",
         path("radio.r40")},
        {{"import", path("plan.csv"), "-o", path("notes.r40")},
         "Cannot read the channel file\n  \"" + path("notes.r40") +
             "\", line 1: the first line is not \"KD72 MEMORY CHANNEL\"; this is not a KD72 channel file.\n"
             "An import keeps the options and bands of the file it goes into; to write a new file in its place, "
             "add --replace.\n",
         path("notes.r40")},
    };
    for (const Case& c : cases) {
        // Read before each run, so every case is held to the file as it was just before that run.
        const std::string before = contents(c.file);
        // Status 2 marks input refused before anything was written.
        EXPECT_EQ(run(c.args), 2) << c.args[1];
        EXPECT_EQ(contents(path("run.err")), c.said);
        EXPECT_EQ(contents(c.file), before) << c.args[1];
    }
}

TEST_F(ChannelExchangeTest, OutputOntoItsOwnInputIsRefusedWhateverItsName)
{
    // Both inputs are written first; every output below names one of them under another name.
    std::ofstream(path("radio.r40"), std::ios::binary)
        << channelFileWith(2, [](Workspace& ws) { putChannel(ws, 1, "435.00000"); });
    std::ofstream(path("list.csv"), std::ios::binary) << "Location,Frequency\r\n1,435\r\n";
    // link.csv is a symbolic link to radio.r40 despite its extension; hard.r40 is a second
    // directory entry for list.csv's own data.
    fs::create_symlink(path("radio.r40"), path("link.csv"));
    fs::create_hard_link(path("list.csv"), path("hard.r40"));
    fs::create_directory(path("sub"));
    const std::string r40 = contents(path("radio.r40"));
    const std::string csv = contents(path("list.csv"));

    struct Case {
        std::string command;
        std::string output;
        std::string input;
    };
    // exec replaces the shell with the program, so the status the shell ends with is the program's
    // own.
    const std::string kd72 = "exec '" + program + "' ";
    // Same file reached by a symbolic link, by a path through "sub/..", by a hard link, and by
    // standard input redirected from the output file, which the message calls "standard input".
    const Case cases[] = {
        {kd72 + "export '" + path("radio.r40") + "' -o '" + path("link.csv") + "'", path("link.csv"),
         path("radio.r40")},
        {kd72 + "export '" + path("radio.r40") + "' -o '" + path("sub/../radio.r40") + "'", path("sub/../radio.r40"),
         path("radio.r40")},
        {kd72 + "import '" + path("list.csv") + "' -o '" + path("hard.r40") + "' --replace", path("hard.r40"),
         path("list.csv")},
        {kd72 + "import - -o '" + path("list.csv") + "' --replace < '" + path("list.csv") + "'", path("list.csv"),
         "standard input"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runShell(c.command, path("run.err")), 2) << c.command;
        EXPECT_NE(
            contents(path("run.err")).find("The output \"" + c.output + "\" is the input \"" + c.input + "\" itself"),
            std::string::npos)
            << contents(path("run.err"));
        // Neither input may change in any case, whichever name the output went by.
        EXPECT_EQ(contents(path("radio.r40")), r40) << c.command;
        EXPECT_EQ(contents(path("list.csv")), csv) << c.command;
    }
}

// A missing port would end with status 1: status 2 says that the file was
// refused before the port was looked at.
TEST_F(CommandLineTest, StrictRefusesABandItCannotReadAndOtherwiseSaysSo)
{
    // Channel 2 at 136 MHz lies outside the band in force, and the band name is then erased:
    // "BAND_Rx 400-470MHz" is 18 characters, replaced by "BAND_Rx " alone.
    std::string file = channelFileWith(1, [](Workspace& ws) { putChannel(ws, 2, "136.00000"); });
    file.replace(file.find("BAND_Rx 400-470MHz"), 18, "BAND_Rx ");
    std::ofstream(path("x.r40"), std::ios::binary) << file;
    const std::string warning = "当前频段“”（“" + path("x.r40") + "”第 4 行 BAND_Rx）无法读取，频率没有按频段检查。\n";

    // With --strict the unreadable band refuses the write with status 2, before the missing port
    // is ever opened.
    EXPECT_EQ(run({"write", "--port", path("no-such-port"), "--strict", path("x.r40")}), 2);
    EXPECT_EQ(contents(path("run.err")), warning + "因为 --strict，没有写入。\n");

    // Without --strict the same warning is printed and the run goes on to the port, whose absence
    // gives status 1.
    EXPECT_EQ(run({"write", "--port", path("no-such-port"), path("x.r40")}), 1);
    EXPECT_TRUE(contents(path("run.err")).starts_with(warning)) << contents(path("run.err"));
}

TEST_F(CommandLineTest, CellTheRadioCannotTakeIsAFileErrorFoundBeforeThePort)
{
    struct Case {
        const char* cell;
        const char* word;
        int column;
        const char* header;
    };
    const Case cases[] = {
        {"高功率", "巨大功率", 5, "发射功率"},
        {"宽带", "宽宽带", 6, "宽/窄带"},
    };
    // Power and bandwidth cells given words that those columns do not offer; each must be reported
    // as a file error with status 2, ahead of the missing port.
    for (const Case& c : cases) {
        // A fresh file each time, so the earlier replacement does not carry into the next case.
        std::string file = channelFileWith(1, [](Workspace& ws) { putChannel(ws, 1, "435.00000"); });
        file.replace(file.find(gbkText(c.cell)), gbkText(c.cell).size(), gbkText(c.word));
        std::ofstream(path("x.r40"), std::ios::binary) << file;
        EXPECT_EQ(run({"write", "--port", path("no-such-port"), path("x.r40")}), 2) << c.word;
        EXPECT_EQ(contents(path("run.err")), "无法读取信道文件\n  “" + path("x.r40") + "”第 25 行：第 " +
                                                 std::to_string(c.column) + " 列（" + c.header + "）中的“" + c.word +
                                                 "”不是该列可用的值。\n");
    }
}

TEST_F(ChannelExchangeTest, ControlCharactersFromAFileAreShownEscaped)
{
    // Frequency cells holding an ESC sequence and a NUL byte, the raw bytes written straight into
    // the CSV.
    std::ofstream(path("list.csv"), std::ios::binary) << "Frequency\r\n\x1B[2J435\r\n43" << '\0' << "5\r\n";
    EXPECT_EQ(run({"import", path("list.csv"), "-o", path("x.r40")}), 2);
    const std::string said = contents(path("run.err"));
    // Both cells are shown with their control characters as escapes, and neither raw ESC nor NUL
    // reaches standard error.
    EXPECT_NE(said.find("line 2, Frequency \"\\x1B[2J435\": not a number"), std::string::npos) << said;
    EXPECT_NE(said.find("line 3, Frequency \"43\\05\": not a number"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1B'), std::string::npos);
    EXPECT_EQ(said.find('\0'), std::string::npos);
}

TEST_F(CommandLineTest, LostOutputFailsTheCommand)
{
    std::ofstream(path("x.r40"), std::ios::binary)
        << channelFileWith(1, [](Workspace& ws) { putChannel(ws, 1, "435.00000"); });
    const std::string kd72 = "exec '" + program + "' ";
    // Three commands that write on standard output: ports, --version, and export with -o - for
    // standard output.
    for (const std::string& command :
         {kd72 + "ports", kd72 + "--version", kd72 + "export '" + path("x.r40") + "' -o -"}) {
        // /dev/full makes every write fail with ENOSPC; the command must end with status 1 and say
        // so.
        EXPECT_EQ(runShell(command + " > /dev/full", path("run.err")), 1) << command;
        EXPECT_EQ(contents(path("run.err")), "无法写出输出：" + std::generic_category().message(ENOSPC) + "\n")
            << command;
        // /dev/null takes every write, so status 0 there shows the failure above came from the
        // lost output alone.
        EXPECT_EQ(runShell(command + " > /dev/null", path("run.err")), 0) << command;
    }
}

TEST_F(CommandLineTest, ReadChecksWhereItWillSaveBeforeTheRadio)
{
    std::ofstream(path("file"), std::ios::binary) << "x";
    fs::create_directory(path("folder"));
    // A save target whose folder is missing, one under a plain file, a folder, and /dev/null; each
    // must fail with the save message before the port is opened.
    for (const std::string& target :
         {path("missing/x.r40"), path("file/x.r40"), path("folder"), std::string("/dev/null")}) {
        EXPECT_EQ(run({"read", "--port", path("no-such-port"), "-o", target}), 1) << target;
        EXPECT_TRUE(contents(path("run.err")).starts_with("无法保存信道文件\n  无法保存“" + target + "”："))
            << contents(path("run.err"));
    }
}

// One program gets the port; the other is told which program holds it.
TEST_F(CommandLineTest, TwoProgramsOnOneDeviceUnderTwoNames)
{
    // The simulator prints its pseudo-terminal as its first line; --pace keeps the transfer long
    // enough for the second program to arrive.
    const std::string pty = startSim({"--pace"});
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;
    // A symbolic link gives the same device a second name.
    fs::create_symlink(pty, path("cable"));
    ChildProcess first({program, "read", "--port", pty, "-o", path("a.r40")}, path("a.err"));
    ChildProcess second({program, "read", "--port", path("cable"), "-o", path("b.r40")}, path("b.err"));

    ChildProcess* loser = nullptr;
    ChildProcess* winner = nullptr;
    std::string loserErr;
    // Up to 100 turns of two 25 ms waits each for one program to end; the program that ends first
    // is the one kept out.
    for (int turn = 0; turn < 100 && !loser; ++turn) {
        if (first.wait(25ms)) {
            loser = &first;
            winner = &second;
            loserErr = path("a.err");
        } else if (second.wait(25ms)) {
            loser = &second;
            winner = &first;
            loserErr = path("b.err");
        }
    }
    ASSERT_TRUE(loser) << "neither program was kept out";
    EXPECT_EQ(loser->wait(), 1);
    EXPECT_NE(contents(loserErr).find("：被其他程序占用（进程 "), std::string::npos) << contents(loserErr);
    // A wait of 0 ms gives nullopt while the program still runs.
    EXPECT_FALSE(winner->wait(0ms)) << "the program that got the port is still reading";
    // SIGINT cancels the winner's read, which ends with status 1.
    winner->signal(SIGINT);
    EXPECT_EQ(winner->wait(5s), 1);
}

// Closing the terminal of a write: the end of link goes out, so the radio
// stores what it took (the simulator then saves its image), and the lock
// goes with the program.
TEST_F(CommandLineTest, HangUpDuringATransferEndsTheLinkAndLeavesNoLock)
{
    const std::string pty = startSim({"--pace"});
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;
    std::ofstream(path("x.r40"), std::ios::binary)
        << channelFileWith(1, [](Workspace& ws) { putChannel(ws, 1, "435.00000"); });
    ChildProcess writer({program, "write", "--port", pty, path("x.r40")}, path("run.err"));
    // Time for the paced write to get past its start and into the channels.
    std::this_thread::sleep_for(1500ms);  // into the channels
    // The lock file is named after the device the pseudo-terminal resolves to.
    const std::string lock = "/run/lock/" + lockFileName(deviceItself(pty));
    EXPECT_TRUE(fs::exists(lock)) << lock;
    writer.signal(SIGHUP);
    EXPECT_EQ(writer.wait(5s), 1);
    EXPECT_TRUE(contents(path("run.err")).starts_with("写频已被用户取消：对讲机中现在一部分是原来的设置"))
        << contents(path("run.err"));
    EXPECT_FALSE(fs::exists(lock));
    // Up to 100 waits of 20 ms for the simulator to save its image.
    for (int wait = 0; wait < 100 && !fs::exists(path("radio.img")); ++wait)
        std::this_thread::sleep_for(20ms);
    const auto image = RadioMemory::fromImage(contents(path("radio.img")));
    ASSERT_TRUE(image) << "the simulator saw no end of link";
    // The radio's bytes for channel 1 must be the ones the written file sets, which shows that the
    // part already sent was stored.
    EXPECT_EQ(image->read(channelAddress(1), 4), (Bytes{0x43, 0x50, 0x00, 0x00}));
}

// Started to ignore hang-ups (nohup), a transfer goes on when the terminal
// closes; Ctrl-C still cancels it.
TEST_F(CommandLineTest, HangUpIgnoredFromTheStartLeavesTheTransferRunning)
{
    const std::string pty = startSim({"--pace"});
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;
    // trap '' HUP makes the shell ignore hang-ups, and exec hands that ignored disposition to the
    // program.
    ChildProcess reader({"/bin/sh", "-c", "trap '' HUP; exec '" + program + "' read --port " + pty + " -o x.r40"},
                        path("run.err"));
    std::this_thread::sleep_for(1000ms);
    reader.signal(SIGHUP);
    // Still running one second after the hang-up, so the hang-up was ignored.
    EXPECT_FALSE(reader.wait(1000ms)) << contents(path("run.err"));
    reader.signal(SIGINT);
    EXPECT_EQ(reader.wait(5s), 1);
}

}  // namespace
}  // namespace kd72
