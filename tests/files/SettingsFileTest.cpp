// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "files/SettingsFile.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using namespace std::string_literals;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Each list section uses its own key prefixes: listnow/listcount/combo, then
// list2now/list2count/com2bo, and so on. All lines end in CRLF.
constexpr const char* exampleFile = "[open]\r\ncom=1\r\ncommode=13\r\nskin=1\r\nlang=1\r\n"
                                    "[list1_rx]\r\nlistnow=0\r\nlistcount=1\r\ncombo0=400-470MHz\r\n"
                                    "[list1_tx]\r\nlist2now=0\r\nlist2count=1\r\ncom2bo0=400-470MHz\r\n"
                                    "[list2_rx]\r\nlist3now=0\r\nlist3count=1\r\ncom3bo0=400-470MHz\r\n"
                                    "[list2_tx]\r\nlist4now=0\r\nlist4count=1\r\ncom4bo0=400-470MHz\r\n";

class SettingsFileTest : public ::testing::Test {
protected:
    // Overwrites the settings file with the given bytes, then parses it.
    Settings readText(std::string_view text)
    {
        writeBytes(path, text);
        return readSettings(path);
    }

    TempFolder folder;
    // folder is declared before path, so it already exists when path is initialised from it.
    std::string path = folder.file("myini.ini");
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults)
{
    // A missing file yields the defaults without an error, and Settings{} is exactly that set of
    // values.
    const Settings s = readSettings(path);
    EXPECT_EQ(s.com, 1);
    EXPECT_EQ(s.commode, 13);
    EXPECT_EQ(s.skin, 1);
    EXPECT_EQ(s.lang, 1);
    for (const BandListSetting& band : s.bands)
        EXPECT_EQ(band, BandListSetting{});
    EXPECT_EQ(s.defaultPassword, "480713");
    EXPECT_EQ(s, Settings{});
}

TEST_F(SettingsFileTest, DefaultsAreWrittenWithEmptyListsAndNoSelection)
{
    // A false result means success.
    ASSERT_FALSE(writeSettings(path, Settings{}));
    const std::string text = readBytes(path);
    // An empty list is written with a selection of -1 and a count of 0. The [radio] section comes
    // right after the last list section.
    EXPECT_NE(text.find("[list1_rx]\r\nlistnow=-1\r\nlistcount=0\r\n[list1_tx]"), std::string::npos) << text;
    EXPECT_NE(text.find("[list2_tx]\r\nlist4now=-1\r\nlist4count=0\r\n[radio]"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, WritesTheOriginalKeysFirstThenOurSections)
{
    Settings s;
    for (BandListSetting& band : s.bands)
        band = {{"400-470MHz"}, 0};
    s.ports = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
    ASSERT_FALSE(writeSettings(path, s));
    EXPECT_EQ(readBytes(path),
              std::string(exampleFile) +
                  "[radio]\r\ndefaultpassword=480713\r\naccesscode=4B5237715A\r\nfast=0\r\nverify=0\r\n"
                  "[ports]\r\ncom1=/dev/ttyS0\r\ncom2=/dev/ttyS1\r\ncom3=/dev/ttyS2\r\ncom4=/dev/ttyS3\r\n");
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack)
{
    Settings s;
    s.com = 3;
    s.commode = 12;
    s.skin = 2;
    s.lang = 3;
    s.bands[0] = {{"400-470MHz", "136-174MHz", "FFF-FFFMHz"}, 2};
    s.bands[3] = {{"400-480MHz"}, -1};
    s.defaultPassword = "123456";
    s.accessCode = "0A0B";
    s.ports[1] = "/dev/ttyACM0";
    s.fastTransfer = true;
    s.verifyAfterWrite = true;
    ASSERT_FALSE(writeSettings(path, s));
    // The round trip covers a three-item list, a selection of -1, every [radio] key and a single
    // changed port.
    EXPECT_EQ(readSettings(path), s);
}

TEST_F(SettingsFileTest, ReadsTheOriginalExample)
{
    const Settings s = readText(exampleFile);
    for (const BandListSetting& band : s.bands)
        EXPECT_EQ(band, (BandListSetting{{"400-470MHz"}, 0}));
}

TEST_F(SettingsFileTest, ListRules)
{
    const Settings s =
        readText("[LIST1_RX]\r\nListCount=3\r\ncombo0=a\r\ncombo1=b\r\ncombo2=c\r\nlistnow=2\r\n"
                 "[list1_tx]\r\nlist2count=2\r\ncom2bo0=136-174MHz\r\n"  // second item missing
                 "[list2_rx]\r\nlist3count=1\r\ncom3bo0=x\r\ncom3bo1=left over\r\nlist3now=5\r\n"  // selection outside
                 "[list2_tx]\r\nlist4now=0\r\ncom4bo0=x\r\n");                                     // no count: empty
    EXPECT_EQ(s.bands[0], (BandListSetting{{"a", "b", "c"}, 2}));
    // A count larger than the items present fills the missing item with "400-470MHz".
    EXPECT_EQ(s.bands[1], (BandListSetting{{"136-174MHz", "400-470MHz"}, 0}));
    // Items beyond the count are dropped, and a selection outside the list becomes -1.
    EXPECT_EQ(s.bands[2], (BandListSetting{{"x"}, -1}));
    EXPECT_EQ(s.bands[3], BandListSetting{});
}

TEST_F(SettingsFileTest, ValuesOutsideTheirRangeKeepTheDefault)
{
    struct Case {
        const char* text;
        int com, commode, skin, lang;
    };
    // The accepted ranges shown are com 1 to 4, commode 12 to 13 and skin 1 to 3, and hex values
    // are accepted too. lang=5 and lang=0 both come out as 0, while a non-integer lang keeps the
    // default 1.
    const Case cases[] = {
        {"com=4\r\ncommode=12\r\nskin=3\r\nlang=2", 4, 12, 3, 2},
        {"com=0x2\r\ncommode=0xC\r\nskin=0x1\r\nlang=0x3", 2, 12, 1, 3},
        {"com=5\r\ncommode=14\r\nskin=0\r\nlang=5", 1, 13, 1, 0},
        {"com=0\r\ncommode=11\r\nskin=4\r\nlang=0", 1, 13, 1, 0},
        {"com=one\r\ncommode=\r\nskin=2.0\r\nlang=x", 1, 13, 1, 1},  // not integers: missing
    };
    for (const Case& c : cases) {
        const Settings s = readText(std::string("[open]\r\n") + c.text + "\r\n");
        EXPECT_EQ(s.com, c.com) << c.text;
        EXPECT_EQ(s.commode, c.commode) << c.text;
        EXPECT_EQ(s.skin, c.skin) << c.text;
        EXPECT_EQ(s.lang, c.lang) << c.text;
    }
}

TEST_F(SettingsFileTest, OurKeysAreCheckedBeforeUse)
{
    // Each bad value falls back on its own, so the result equals the defaults: a non-digit
    // password, an odd-length access code, fast and verify values other than 0 or 1, and an empty
    // port.
    const Settings bad = readText("[radio]\r\ndefaultpassword=12345x\r\naccesscode=4B5\r\nfast=yes\r\nverify=on\r\n"
                                  "[ports]\r\ncom1=\r\n");
    EXPECT_EQ(bad, Settings{});
    const Settings good = readText("[radio]\r\ndefaultpassword=000000\r\naccesscode=4b52\r\nfast=1\r\nverify=1\r\n");
    EXPECT_EQ(good.defaultPassword, "000000");
    // A lowercase hex access code is stored in uppercase.
    EXPECT_EQ(good.accessCode, "4B52");
    EXPECT_TRUE(good.fastTransfer);
    EXPECT_TRUE(good.verifyAfterWrite);
}

TEST_F(SettingsFileTest, AccessCodeMustFitAHandshakeFrame)
{
    const std::string builtIn = Settings{}.accessCode;
    // 510 hex digits make 255 bytes and are accepted. 512 digits make 256 bytes and are refused,
    // as are an odd length, a non-hex digit and an empty value.
    const struct {
        std::string value;
        std::string used;
    } cases[] = {
        {"4b52", "4B52"},
        {std::string(2 * 255, 'A'), std::string(2 * 255, 'A')},
        {std::string(2 * 256, 'A'), builtIn},  // more bytes than a count byte can say
        {"4B5", builtIn},
        {"4G", builtIn},
        {"", builtIn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText("[radio]\r\naccesscode=" + c.value + "\r\n").accessCode, c.used) << c.value;
}

TEST_F(SettingsFileTest, DamagedFileGivesDefaultsWithoutHarm)
{
    // The s suffix keeps the leading NUL in the string. Those first bytes make the whole file fall
    // back to defaults, even though com=2 follows.
    EXPECT_EQ(readText("\0\xFF\xFE[open]\r\ncom=2"s), Settings{});
    // A file of 2 MiB is refused as a whole and gives defaults.
    EXPECT_EQ(readText(std::string(2 * 1024 * 1024, 'x')), Settings{});
}

TEST_F(SettingsFileTest, PipeOfThatNameGivesDefaultsWithoutWaiting)
{
    // Reading a FIFO would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The read returns defaults without blocking. The write is refused and the FIFO stays in
    // place.
    EXPECT_EQ(readSettings(path), Settings{});
    EXPECT_TRUE(writeSettings(path, Settings{}));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(SettingsFileTest, DamagedLineCostsOnlyItsOwnKey)
{
    const std::string damagedLines[] = {
        "skin=\xFF\xFF",                    // no code page 936 text
        "skin=2\x1A",                       // a control character
        "skin=" + std::string(70000, '2'),  // longer than any line of ours
    };
    for (const std::string& damaged : damagedLines) {
        // Only skin falls back to its default of 1. The keys before and after the damaged line,
        // and the later list section, are still read.
        const Settings s = readText("[open]\r\ncom=3\r\n" + damaged +
                                    "\r\nlang=2\r\n"
                                    "[list1_rx]\r\nlistnow=0\r\nlistcount=1\r\ncombo0=136-174MHz\r\n");
        EXPECT_EQ(s.com, 3) << damaged.substr(0, 12);
        EXPECT_EQ(s.skin, 1) << damaged.substr(0, 12);
        EXPECT_EQ(s.lang, 2) << damaged.substr(0, 12);
        EXPECT_EQ(s.bands[0], (BandListSetting{{"136-174MHz"}, 0})) << damaged.substr(0, 12);
    }
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile)
{
    writeBytes(path, exampleFile);
    Settings s;
    // A character that cannot be encoded makes writeSettings fail, and the existing file's bytes
    // stay untouched.
    s.bands[0].items = {"😀"};  // not in code page 936
    EXPECT_TRUE(writeSettings(path, s));
    EXPECT_EQ(readBytes(path), exampleFile);
}

TEST_F(SettingsFileTest, BandListsMoveBetweenSettingsAndModel)
{
    Settings s;
    s.bands[0] = {{"400-470MHz", "136-174MHz"}, 1};
    s.bands[2] = {{"400-470MHz"}, -1};
    BandLists bands;
    // bands[0] maps to Band1Rx and bands[2] maps to Band2Rx. text gives the selected item, which
    // here is index 1.
    restoreBandLists(s, bands);
    EXPECT_EQ(bands.text(BandList::Band1Rx), "136-174MHz");
    EXPECT_EQ(bands.selected(BandList::Band2Rx), -1);

    // Appending to the empty Band2Tx list selects the new item at index 0, which keepBandLists
    // then copies into bands[3].
    bands.selectEqualOrAppend(BandList::Band2Tx, "350-390MHz");
    Settings kept;
    keepBandLists(bands, kept);
    EXPECT_EQ(kept.bands[0], s.bands[0]);
    EXPECT_EQ(kept.bands[1], BandListSetting{});
    EXPECT_EQ(kept.bands[3], (BandListSetting{{"350-390MHz"}, 0}));
}

#ifndef _WIN32
// Points XDG_CONFIG_HOME at a temporary folder for each test. TearDown restores the earlier value,
// or unsets it, so later tests see the real environment.
class SettingsPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
            savedXdg = xdg;
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override
    {
        if (savedXdg)
            setenv("XDG_CONFIG_HOME", savedXdg->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    TempFolder program;
    TempFolder config;
    std::optional<std::string> savedXdg;
};

TEST_F(SettingsPathTest, BesideTheProgramWhenWritable)
{
    // The temporary program folder is writable, so the settings file goes beside the program.
    EXPECT_EQ(settingsFilePath(program.path().string()), program.file("myini.ini"));
}

TEST_F(SettingsPathTest, UserConfigFolderOtherwise)
{
    const std::string expected = (config.path() / "kd72" / "myini.ini").string();
    // A program folder that does not exist sends the file to kd72/myini.ini under the config home.
    EXPECT_EQ(settingsFilePath(program.file("not-there")), expected);

    // Written there, the folder is created.
    Settings s;
    s.com = 2;
    // Writing there has to create the kd72 folder first.
    ASSERT_FALSE(writeSettings(expected, s));
    EXPECT_EQ(readSettings(expected).com, 2);
}

// Installed (a share/kd72 beside the bin folder), the program keeps nothing
// beside itself, even for root, who may write into /usr/bin.
TEST_F(SettingsPathTest, UserConfigFolderForAnInstalledProgram)
{
    std::filesystem::create_directories(program.path() / "bin");
    std::filesystem::create_directories(program.path() / "share" / "kd72");
    // A bin folder with share/kd72 beside it counts as installed, so the config folder is used
    // even though bin is writable.
    EXPECT_EQ(settingsFilePath(program.file("bin")), (config.path() / "kd72" / "myini.ini").string());
}
#endif

}  // namespace
}  // namespace kd72
