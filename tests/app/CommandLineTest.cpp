// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandLineFixture.h"
#include "link/MemoryMap.h"
#include "link/RadioMemory.h"
#include "locale/LanguagePack.h"
#include "model/Workspace.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChannelExchangeTest;
using test::ChildProcess;
using test::CommandLineTest;
using test::contents;

// startSim gives the device name of the simulator's pseudo-terminal; if it is not a /dev path, the
// assertion prints whatever came back so the cause shows.
TEST_F(CommandLineTest, ReadsAndWritesTheSimulatorOverAPseudoTerminal)
{
    const std::string pty = startSim();
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;

    // With --lang 2 the saved file's header carries "Language 2", which the next check expects;
    // run.err is printed only when the status is not 0.
    ASSERT_EQ(run({"read", "--port", pty, "--fast", "--lang", "2", "-o", path("x.r40")}), 0)
        << contents(path("run.err"));
    const std::string saved = contents(path("x.r40"));
    EXPECT_TRUE(saved.starts_with("KD72 MEMORY CHANNEL\r\n\r\nLanguage 2\r\n"));
    // The CH001 line is expected to hold 438.50000 as receive frequency, OFF, then 438.50000
    // again; on failure only the first 900 characters are printed to keep the message short.
    EXPECT_NE(saved.find("CH001 | 438.50000 | OFF | 438.50000 |"), std::string::npos) << saved.substr(0, 900);

    // The file goes back with a new password; the channels come back unchanged.
    ASSERT_EQ(run({"write", "--port", pty, "--fast", "--password", "246802", path("x.r40")}), 0)
        << contents(path("run.err"));
    // The simulator is stopped and must exit with 0 before radio.img is read back, so the checks
    // see the image as it stands after the write.
    sim->signal(SIGTERM);
    ASSERT_EQ(sim->wait(), 0);
    const auto image = RadioMemory::fromImage(contents(path("radio.img")));
    ASSERT_TRUE(image);
    const RadioMemory factory = RadioMemory::factoryImage();
    // Each channel from 1 to 199 is compared as 16 bytes against the factory image, so any byte
    // the write changed in a channel fails with that channel's number.
    for (int channel = 1; channel <= 199; ++channel)
        EXPECT_EQ(image->read(channelAddress(channel), 16), factory.read(channelAddress(channel), 16)) << channel;
    // The password given as the text "246802" is expected in memory as six bytes, one digit each:
    // 2, 4, 6, 8, 0, 2.
    EXPECT_EQ(image->read(PasswordAddress, 6), (Bytes{2, 4, 6, 8, 0, 2}));
}

// A file read from the radio, with channel 1 moved above the band it holds.
TEST_F(CommandLineTest, FrequenciesOutsideTheBandAreListedAndWrittenUnlessStrict)
{
    const std::string pty = startSim();
    ASSERT_EQ(run({"read", "--port", pty, "--fast", "-o", path("x.r40")}), 0) << contents(path("run.err"));
    std::string file = contents(path("x.r40"));
    // Only the first "CH001 | 438.50000 | " is replaced, so just channel 1's receive frequency
    // moves to 480.00000, above the 400-470MHz band the messages name.
    const std::string inBand = "CH001 | 438.50000 | ";
    ASSERT_NE(file.find(inBand), std::string::npos);
    file.replace(file.find(inBand), inBand.size(), "CH001 | 480.00000 | ");
    std::ofstream(path("y.r40"), std::ios::binary) << file;

    // Not even the port is looked at: a missing port would give status 1.
    EXPECT_EQ(run({"write", "--port", path("no-such-port"), "--strict", path("y.r40")}), 2);
    // Under --strict the whole of stderr is compared: the list of out-of-band frequencies, then
    // the note that nothing was written.
    EXPECT_EQ(contents(path("run.err")),
              "以下频率超出当前频段 400-470MHz：\n  信道 1：接收频率 480.00000\n因为 --strict，没有写入。\n");

    // Without --strict the same file is written and verified; the same warning still starts
    // stderr, but the status is 0.
    ASSERT_EQ(run({"write", "--port", pty, "--fast", "--verify", path("y.r40")}), 0) << contents(path("run.err"));
    EXPECT_TRUE(
        contents(path("run.err")).starts_with("以下频率超出当前频段 400-470MHz：\n  信道 1：接收频率 480.00000\n"));
    sim->signal(SIGTERM);
    ASSERT_EQ(sim->wait(), 0);
    const auto image = RadioMemory::fromImage(contents(path("radio.img")));
    ASSERT_TRUE(image);
    // The first four bytes of channel 1 in the saved image show that the out-of-band receive
    // frequency reached the radio memory despite the warning.
    EXPECT_EQ(image->read(channelAddress(1), 4), (Bytes{0x48, 0x00, 0x00, 0x00}));
}

TEST_F(CommandLineTest, FailedReadLeavesAnExistingFileAsItWas)
{
    // The file holds "old"; a read from a port that does not exist fails with status 1, and the
    // file must still hold exactly "old" afterwards.
    std::ofstream(path("old.r40")) << "old";
    EXPECT_EQ(run({"read", "--port", path("no-such-port"), "-o", path("old.r40")}), 1);
    EXPECT_EQ(contents(path("old.r40")), "old");
}

TEST_F(CommandLineTest, UnreadableChannelFileSendsNothing)
{
    // The header alone, with Language 7, is not a readable channel file; the status is 2, as for a
    // usage error, and not the port failure status 1.
    std::ofstream(path("bad.r40")) << "KD72 MEMORY CHANNEL\r\n\r\nLanguage 7\r\n";
    // Not even the port is looked at: a missing port would give status 1.
    EXPECT_EQ(run({"write", "--port", path("no-such-port"), path("bad.r40")}), 2);
    // A channel file that does not exist is refused the same way, before any port is tried.
    EXPECT_EQ(run({"write", "--port", path("no-such-port"), path("missing.r40")}), 2);
}

TEST_F(CommandLineTest, UsageErrorsGiveStatusTwo)
{
    // A read without --port is a usage error.
    EXPECT_EQ(run({"read", "-o", path("x.r40")}), 2);
    // A five-digit password is refused with 2, while the six-digit one in the first test is
    // accepted.
    EXPECT_EQ(run({"write", "--port", "sim", "--password", "12345", path("x.r40")}), 2);
}

TEST_F(CommandLineTest, MessagesSpeakTheSettingsLanguage)
{
    // The English pack in the test folder and lang=2 in myini.ini make the messages English, so
    // the usage error must begin with the English heading.
    fs::copy_file(fs::path(KD72_SOURCE_DIR) / "packs" / "english.dll", dir / "english.dll");
    std::ofstream(path("myini.ini"), std::ios::binary) << "[open]\r\nlang=2\r\n";
    EXPECT_EQ(run({"read", "-o", path("x.r40")}), 2);
    EXPECT_TRUE(contents(path("run.err")).starts_with("Usage error\n  --port is missing\nusage:"))
        << contents(path("run.err"));

    std::ofstream(path("bad.r40"), std::ios::binary) << "NOT A CHANNEL FILE\r\n";
    EXPECT_EQ(run({"write", "--port", "sim", path("bad.r40")}), 2);
    EXPECT_EQ(contents(path("run.err")), "Cannot read the channel file\n  \"" + path("bad.r40") +
                                             "\", line 1: the first line is not \"KD72 MEMORY CHANNEL\"; "
                                             "this is not a KD72 channel file.\n");
}

TEST_F(CommandLineTest, SavesOnlyOverARegularFile)
{
    // A FIFO stands in for /dev/null or any other device node: it stays what
    // it is, and it is refused before the radio is read (the missing port is
    // never looked at).
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // The refusal ends with status 1, not the usage status 2.
    EXPECT_EQ(run({"read", "--port", path("no-such-port"), "-o", path("fifo")}), 1);
    // The FIFO is still a FIFO afterwards, so nothing replaced it with a regular file.
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
    EXPECT_NE(contents(path("run.err")).find("该名称属于文件夹、设备或管道，不是普通文件"), std::string::npos)
        << contents(path("run.err"));
}

TEST_F(CommandLineTest, WriteReadsItsFileOnceSoPipesWork)
{
    const std::string pty = startSim();
    const std::string file = channelFile();
    // Both "-" and /dev/stdin take the channel file from standard input; run's second argument is
    // what the child gets there.
    EXPECT_EQ(run({"write", "--port", pty, "--fast", "-"}, file), 0) << contents(path("run.err"));
    EXPECT_EQ(run({"write", "--port", pty, "--fast", "/dev/stdin"}, file), 0) << contents(path("run.err"));
    EXPECT_EQ(run({"write", "--port", pty, "--fast", "-"}, "not a channel file\r\n"), 2);
    EXPECT_NE(contents(path("run.err")).find("“标准输入”第 1 行"), std::string::npos) << contents(path("run.err"));

    // A FIFO can be read once only: a second open would wait for a writer forever.
    const std::string fifo = path("fifo.r40");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // SIGPIPE is ignored while the feeder writes, so a write into a FIFO whose reader is gone
    // fails with an error instead of ending the test process; the old handler is put back once the
    // feeder is joined.
    const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    std::thread feeder([&] {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // A non-blocking open for writing fails while no reader has the FIFO open, so the
            // feeder retries every 10 ms, up to 1000 times (about 10 s), until the writer child
            // opens it.
            if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                // Clearing the flags makes the write block, so the whole file goes in even when it
                // is larger than the pipe can hold at once.
                fcntl(fd, F_SETFL, 0);
                [[maybe_unused]] const ssize_t written = ::write(fd, file.data(), file.size());
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    // If the program opened the FIFO a second time, that open would wait for a writer that never
    // comes, and the 30 s limit would end the wait.
    ChildProcess writer({program, "write", "--port", pty, "--fast", fifo}, path("run.err"));
    EXPECT_EQ(writer.wait(30s), 0) << contents(path("run.err"));
    // The feeder is joined only after the child has ended, as the child is the reader it waits
    // for.
    feeder.join();
    std::signal(SIGPIPE, oldPipeHandler);
}

TEST_F(CommandLineTest, PackWordThatWouldBreakChannelFilesIsNotUsedAndNamed)
{
    std::string pack = contents(fs::path(KD72_SOURCE_DIR) / "packs" / "english.dll");
    // Text 36 of the English pack becomes "Hi|gh", holding the "|" that separates the columns of a
    // channel file.
    const std::size_t high = pack.find("\n36\tHigh\n");
    ASSERT_NE(high, std::string::npos);
    pack.replace(high, 10, "\n36\tHi|gh\n");
    std::ofstream(dir / "english.dll", std::ios::binary) << pack;

    const std::string pty = startSim();
    ASSERT_EQ(run({"read", "--port", pty, "--fast", "--lang", "2", "-o", path("x.r40")}), 0)
        << contents(path("run.err"));
    // The read still succeeds, and stderr names text 36 and the word it would not use.
    EXPECT_NE(contents(path("run.err")).find("第 36 号文字“Hi|gh”含有“|”"), std::string::npos)
        << contents(path("run.err"));
    // The built-in word keeps the file readable: it goes back into the radio.
    EXPECT_NE(contents(path("x.r40")).find(" | High | "), std::string::npos);
    EXPECT_EQ(run({"write", "--port", pty, "--fast", path("x.r40")}), 0) << contents(path("run.err"));
}

TEST_F(CommandLineTest, SimSaysWhenItsImageIsAFolder)
{
    fs::create_directory(path("images"));
    // A folder given as the simulator's image ends with status 1, and the message quotes the
    // folder's path.
    EXPECT_EQ(run({"sim", "--image", path("images")}), 1);
    EXPECT_NE(contents(path("run.err")).find("“" + path("images") + "”是文件夹"), std::string::npos)
        << contents(path("run.err"));
}

TEST_F(CommandLineTest, PulledCableEndsTheReadWithStatusOne)
{
    // The simulator gets --pace, and the read runs without --fast, so the transfer is still going
    // when the simulator is killed.
    const std::string pty = startSim({"--pace"});
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;
    ChildProcess reader({program, "read", "--port", pty, "-o", path("x.r40")}, path("run.err"));
    std::this_thread::sleep_for(1500ms);  // into the channels
    // SIGKILL ends the simulator at once, as a pulled cable would, with no orderly end to the
    // transfer.
    sim->signal(SIGKILL);
    // A hang would run into the limit; a wait of its own would take 15 s more.
    EXPECT_EQ(reader.wait(5s), 1) << contents(path("run.err"));
    // No partial channel file is left behind.
    EXPECT_FALSE(fs::exists(path("x.r40")));
}

TEST_F(CommandLineTest, InterruptCancelsTheReadCleanly)
{
    const std::string pty = startSim();
    ChildProcess reader({program, "read", "--port", pty, "-o", path("x.r40")}, path("run.err"));
    // One second into a read without --fast, SIGINT arrives while the transfer is still going.
    std::this_thread::sleep_for(1000ms);
    reader.signal(SIGINT);
    // A cancelled read ends with status 1 and leaves no output file.
    EXPECT_EQ(reader.wait(5s), 1);
    EXPECT_FALSE(fs::exists(path("x.r40")));
    // No pack beside the program: the built-in Chinese texts.
    EXPECT_NE(contents(path("run.err")).find("传输已取消"), std::string::npos) << contents(path("run.err"));
    // The port was closed and the radio released: a new read works at once.
    EXPECT_EQ(run({"read", "--port", pty, "--fast", "-o", path("x.r40")}), 0) << contents(path("run.err"));
}

TEST_F(ChannelExchangeTest, ExportedChannelsImportBackIntoTheSameChannels)
{
    // ChannelExchangeTest uses the port name "sim" and starts no pseudo-terminal; --lang 2 fixes
    // the language that the import below must match.
    ASSERT_EQ(run({"read", "--port", "sim", "--fast", "--lang", "2", "-o", path("radio.r40")}), 0)
        << contents(path("run.err"));
    ASSERT_EQ(run({"export", path("radio.r40"), "-o", path("radio.csv")}), 0) << contents(path("run.err"));
    const std::string csv = contents(path("radio.csv"));
    EXPECT_TRUE(csv.starts_with("Location,Name,Frequency,Duplex,Offset,Tone,")) << csv.substr(0, 200);
    // Channel 1 appears as Location 1 with an empty Name and six decimals, 438.500000, where the
    // channel file has five.
    EXPECT_NE(csv.find("\r\n1,,438.500000,"), std::string::npos) << csv.substr(0, 400);

    ASSERT_EQ(run({"import", path("radio.csv"), "-o", path("copy.r40"), "--lang", "2"}), 0)
        << contents(path("run.err"));
    // The round trip may raise no warning at all, and the channel lines must be the same as those
    // read from the radio.
    EXPECT_EQ(contents(path("run.err")), "");
    EXPECT_EQ(channelLines("copy.r40"), channelLines("radio.r40"));
}

TEST_F(ChannelExchangeTest, AnotherProgramsListImportsItsUsableLinesWhenToldTo)
{
    std::ofstream(path("other.csv"), std::ios::binary)
        << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
           "Power,Comment\r\n"
           "0,CALL,446.006250,,0.600000,,88.5,88.5,023,NN,NFM,12.50,,0.5W,PMR 1\r\n"
           "1,RPT,439.125000,-,7.600000,Tone,88.5,88.5,023,NN,FM,12.50,,5.0W,\r\n"
           "2,2M,145.500000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,5.0W,VHF calling\r\n"
           "3,AIR,440.500000,,0.000000,,88.5,88.5,023,NN,AM,25.00,S,1.0W,\r\n"
           "4,DCS,434.500000,,0.000000,DTCS,88.5,88.5,023,RN,FM,12.50,S,Mid,\r\n";
    const std::string list = "3 of 5 lines cannot be imported:\n"
                             "  line 2, Location \"0\": not one of the radio's channels 1 to 199\n"
                             "  line 4, Frequency \"145.500000\": outside the band in force, 400-470MHz\n"
                             "  line 5, Mode \"AM\": the radio has no such mode; it has FM (wide) and NFM (narrow)\n";

    // Without --skip-bad, one unusable line is enough for status 2 and no output file.
    EXPECT_EQ(run({"import", path("other.csv"), "-o", path("out.r40")}), 2);
    EXPECT_EQ(contents(path("run.err")), list);
    EXPECT_FALSE(fs::exists(path("out.r40")));

    EXPECT_EQ(run({"import", path("other.csv"), "-o", path("out.r40"), "--skip-bad"}), 0);
    EXPECT_EQ(contents(path("run.err")), list + "2 channels imported\n");
    const std::string channels = channelLines("out.r40");
    // Location 1 becomes CH001: duplex "-" with offset 7.6 gives transmit 439.125 − 7.6 = 431.525,
    // and mode Tone gives 88.5 on transmit only; CH002 stays empty because Location 2 was skipped.
    EXPECT_TRUE(channels.starts_with("CH001 | 439.12500 | OFF | 431.52500 | 88.5 | High | Wide | ON | OFF | ON | OFF | "
                                     "\r\nCH002 |  |"))
        << channels.substr(0, 200);
    // DTCS code 023 with polarity RN shows up as D023N on the receive side and D023I on the
    // transmit side.
    EXPECT_NE(channels.find("CH004 | 434.50000 | D023N | 434.50000 | D023I | High | Wide | OFF | OFF | ON | OFF | "),
              std::string::npos);

    // With --renumber the Locations are ignored and usable lines fill channels from 1 in order, so
    // the CALL line at 446.006250, refused before for its Location 0, becomes CH001.
    EXPECT_EQ(run({"import", path("other.csv"), "-o", path("renumbered.r40"), "--skip-bad", "--renumber"}), 0);
    EXPECT_TRUE(channelLines("renumbered.r40").starts_with("CH001 | 446.00625 |")) << channelLines("renumbered.r40");
}

TEST_F(CommandLineTest, ImportWithoutSettingsChecksAgainstTheFactoryBand)
{
    // No settings file yet: the band is the one a first start of the window offers.
    std::ofstream(path("list.csv"), std::ios::binary) << "Frequency\r\n438.500000\r\n145.500000\r\n";
    // A list with only a Frequency column is accepted; 145.5 MHz is skipped against the 400-470MHz
    // band, and 438.5 MHz becomes CH001.
    EXPECT_EQ(run({"import", path("list.csv"), "-o", path("out.r40"), "--skip-bad"}), 0) << contents(path("run.err"));
    EXPECT_NE(contents(path("run.err")).find("400-470MHz"), std::string::npos) << contents(path("run.err"));
    EXPECT_NE(contents(path("out.r40")).find("CH001 | 438.50000 |"), std::string::npos);
}

TEST_F(ChannelExchangeTest, ImportRefusesAFileThatIsNoChannelList)
{
    std::ofstream(path("names.csv"), std::ios::binary) << "Name,Comment\r\nA,b\r\n";
    // Even with --skip-bad, a header without a Frequency column gives status 2 and no output file.
    EXPECT_EQ(run({"import", path("names.csv"), "-o", path("out.r40"), "--skip-bad"}), 2);
    EXPECT_EQ(contents(path("run.err")), "Cannot import the CSV file\n  \"" + path("names.csv") +
                                             "\": the header line has no Frequency column.\n");
    EXPECT_FALSE(fs::exists(path("out.r40")));
}

TEST_F(ChannelExchangeTest, PackOfTheWindowsProgramPrintsAsATextPack)
{
    // Named as the English pack, away from the program, whose own pack stays the shipped one.
    fs::create_directory(dir / "packs");
    const std::string library = (dir / "packs" / "english.dll").string();
    // The test pack is copied under the English pack's name into the test folder's own packs
    // folder.
    fs::copy_file(fs::path(KD72_SOURCE_DIR) / "tests" / "locale" / "packs" / "resource-pack-32.dll", library);
    ASSERT_EQ(runInto({"pack", "--to-text", library}, "x.txt"), 0) << contents(path("run.err"));
    const std::string text = contents(path("x.txt"));
    // Each text is printed on a line of its own as number, tab, text; text 42 had line breaks,
    // which come out as blanks.
    for (const char* line : {"\n1\t&About\n", "\n34\tOFF\n", "\n42\tline one line two\n", "\n200\tSchnell\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(contents(path("run.err")),
              "text 42 holds line breaks or control characters; they are written as blanks\n");

    // What it prints is a pack the program reads.
    const auto pack = LanguagePack::parse(text);
    ASSERT_TRUE(pack);
    // Parsing the printed text gives back text 41 with its four-byte UTF-8 sequence as it stands.
    EXPECT_EQ(pack->text(41), "radio \xF0\x9F\x93\xBB ok");

    // The first 100 bytes of the pack are too few to hold its PE header, which gives status 2 and
    // the message naming the file.
    std::ofstream(path("cut.dll"), std::ios::binary) << contents(library).substr(0, 100);
    EXPECT_EQ(runInto({"pack", "--to-text", path("cut.dll")}, "cut.txt"), 2);
    EXPECT_EQ(contents(path("run.err")), "Cannot read the language pack\n  \"" + path("cut.dll") +
                                             "\" is no usable language pack: its PE header lies outside the file\n");
}

TEST_F(CommandLineTest, PortsNamesWhatEachComPortMeansHere)
{
    fs::copy_file(fs::path(KD72_SOURCE_DIR) / "packs" / "english.dll", dir / "english.dll");
    const std::string pty = startSim();
    ASSERT_TRUE(pty.starts_with("/dev/")) << pty;
    // COM1, COM3 and COM4 name devices that do not exist, and COM2 names the simulator's
    // pseudo-terminal.
    std::ofstream(path("myini.ini"), std::ios::binary)
        << "[open]\r\nlang=2\r\n[ports]\r\ncom1=/dev/kd72-test-unplugged\r\ncom2=" << pty
        << "\r\ncom3=/dev/kd72-test-unplugged3\r\ncom4=/dev/kd72-test-unplugged4\r\n";

    ChildProcess ports({program, "ports"}, path("run.err"));
    // The output is taken before the wait, while the child is still running.
    const std::string out = ports.output();
    EXPECT_EQ(ports.wait(), 0) << contents(path("run.err"));
    // A pseudo-terminal is found by no discovery, yet COM2 means it and it is listed.
    std::istringstream lines(out);
    std::string ptyLine;
    // The line for the pseudo-terminal is found by its leading device name, followed by a space.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(pty + " "))
            ptyLine = line;
    EXPECT_NE(ptyLine.find(" COM2  can be opened"), std::string::npos) << out;
    EXPECT_NE(out.find("\nCOM1: /dev/kd72-test-unplugged is not present\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nCOM4: /dev/kd72-test-unplugged4 is not present\n"), std::string::npos) << out;
}

TEST_F(CommandLineTest, VersionIsPrintedWithoutADisplay)
{
    ChildProcess version({program, "--version"}, path("run.err"));
    // Only the first line is compared; the version is a string literal joined to "kd72 ".
    EXPECT_EQ(version.firstLine(), "kd72 " KD72_VERSION);
    EXPECT_EQ(version.wait(), 0);
}

}  // namespace
}  // namespace kd72
