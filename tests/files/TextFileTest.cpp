// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/MessageIds.h"
#include "files/FileBytes.h"
#include "files/SafeSave.h"
#include "files/TextFile.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kd72 {
namespace {

using namespace std::string_literals;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Runs decodeTextLines, readFileBytes and the two writers against files in a temporary folder, and
// checks the message each failure returns. It also checks that a refused read leaves the output
// lines untouched and that a failed write leaves the old file in place. Success is an empty
// optional, so EXPECT_FALSE means the call worked. The limits allow 1000 bytes per file (maxBytes)
// and 20 characters per line, small enough for the cases below to cross them by one.
constexpr TextFileLimits limits{1000, 20};

class TextFileTest : public ::testing::Test {
protected:
    // Decodes the given bytes into the fixture's lines; path is only named in the messages, and
    // the file a.txt is never created for these reads.
    std::optional<UserMessage> read(std::string_view bytes) { return decodeTextLines(path, bytes, limits, lines); }

    TempFolder folder;
    std::string path = folder.file("a.txt");
    std::vector<std::string> lines;
};

TEST_F(TextFileTest, SplitsAtCrLfAndLoneLf)
{
    // A lone LF ends a line just as CRLF does, and the last line needs no terminator, so this
    // gives four lines with the third empty.
    EXPECT_FALSE(read("one\r\ntwo\n\r\n\xBD\xFB\xD3\xC3"));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "禁用"}));
    // Empty input succeeds with no lines, and the four lines from before are gone, so each decode
    // replaces lines rather than appending to them.
    EXPECT_FALSE(read(""));
    EXPECT_TRUE(lines.empty());
}

// A reader that needs two lines holds two, and still finds a damaged third.
TEST_F(TextFileTest, LinesBeyondWhatIsKeptAreCheckedButNotHeld)
{
    // The third field caps how many lines are held; the lines after it are still decoded and
    // checked.
    constexpr TextFileLimits twoLines{1000, 20, 2};
    EXPECT_FALSE(decodeTextLines(path, "one\r\ntwo\r\nthree\r\n", twoLines, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
    // The damaged line is reported by its place in the whole file, 3, even though only two lines
    // are held.
    EXPECT_EQ(decodeTextLines(path,
                              "one\r\ntwo\r\nthr\x01"
                              "ee\r\n",
                              twoLines, lines),
              (UserMessage{IdFileLineProblem, {path, 3, UserMessage{IdControlCharacters}}}));
}

TEST_F(TextFileTest, RefusesWhatIsNoTextFileNamingFileAndLine)
{
    // Line numbers are 1-based, and the reason is nested as the third argument of the line
    // message.
    const auto atLine = [this](int line, UserMessage why) { return UserMessage{IdFileLineProblem, {path, line, why}}; };
    struct Case {
        const char* name;
        std::string bytes;
        UserMessage expected;
    };
    // The s suffix on the NUL case keeps the bytes after the NUL in the string. Twenty-one
    // characters exceed the limit of 20 by one, and 1001 bytes exceed 1000 by one; the size
    // message carries 0 where the others carry a line number.
    const Case cases[] = {
        {"invalid code page 936", "ok\r\nbad \xFF\r\n", atLine(2, IdNotCodePage936)},
        {"NUL byte", "ok\r\nok\r\nx\0y"s, atLine(3, IdControlCharacters)},
        {"lone CR", "a\rb\r\n", atLine(1, IdControlCharacters)},
        {"line too long", "short\r\n" + std::string(21, 'x') + "\r\n", atLine(2, {IdLineTooLong, {20}})},
        {"file too large", std::string(1001, 'x'), {IdFileTooLarge, {path, 0}}},
    };
    for (const Case& c : cases) {
        // Seeding lines shows that a refused file leaves the output exactly as it was, with
        // nothing partly filled in.
        lines = {"unchanged"};
        EXPECT_EQ(read(c.bytes), c.expected) << c.name;
        EXPECT_EQ(lines, std::vector<std::string>{"unchanged"}) << c.name;
    }
}

TEST_F(TextFileTest, LineLimitCountsCharactersNotBytes)
{
    // Forty 0xB0 bytes decode as 20 two-byte characters, exactly at the limit; counting bytes
    // would give 40 and refuse the line.
    EXPECT_FALSE(read(std::string(20 * 2, '\xB0')));  // 20 Chinese characters, 40 bytes
    ASSERT_EQ(lines.size(), 1u);
}

TEST_F(TextFileTest, MissingFileAndFolderAreRefused)
{
    const std::string none = folder.file("none");
    std::string bytes;
    // A missing file reports the system text for ENOENT, while a folder gets its own message
    // rather than an open failure.
    EXPECT_EQ(readFileBytes(none, limits.maxBytes, bytes),
              (UserMessage{IdFileCannotOpen, {none, std::strerror(ENOENT)}}));
    const std::string inFolder = folder.path().string();
    EXPECT_EQ(readFileBytes(inFolder, limits.maxBytes, bytes), (UserMessage{IdFileIsFolder, {inFolder}}));
}

TEST_F(TextFileTest, WritesCodePage936WithCrLf)
{
    // Every line ends in CRLF, the last one included, and the empty line becomes a bare CRLF.
    EXPECT_FALSE(writeTextLines(path, {"禁用", "", "x"}));
    EXPECT_EQ(readBytes(path), "\xBD\xFB\xD3\xC3\r\n\r\nx\r\n");
}

TEST_F(TextFileTest, FailedWritesLeaveTheOldFile)
{
    writeBytes(path, "old");
    EXPECT_EQ(writeTextLines(path, {"ok", "😀"}), (UserMessage{IdUnencodableLine, {path, 2}}));
    EXPECT_EQ(readBytes(path), "old");

    // A folder in place of the file cannot be replaced by a file.
    const std::string folderTarget = folder.file("taken");
    std::filesystem::create_directory(folderTarget);
    writeBytes(folderTarget + "/inside", "kept");
    // Only the id and the target in the first argument are compared; the file inside the folder
    // must survive the attempt.
    const auto replaced = writeFileAtomically(folderTarget, "new");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->id, IdFileNotSaved);
    EXPECT_EQ(replaced->arguments.at(0), MessageArgument(folderTarget));
    EXPECT_EQ(readBytes(folderTarget + "/inside"), "kept");

    // A "folder" that is a file cannot hold a new file.
    const UserMessage noFolder{IdNoFileInFolder, {std::strerror(ENOTDIR)}};
    // path is a regular file, so using it as a folder fails with ENOTDIR, nested inside the
    // not-saved message.
    EXPECT_EQ(writeFileAtomically(path + "/x.r40", "new"), (UserMessage{IdFileNotSaved, {path + "/x.r40", noFolder}}));
    EXPECT_EQ(readBytes(path), "old");

    // Nothing of the attempts is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    // Only a.txt and the taken folder remain, so neither failed write left a file behind.
    EXPECT_EQ(entries, 2);
}

#ifndef _WIN32
TEST_F(TextFileTest, ReadOnlyFolderLeavesTheOldFile)
{
    // Root ignores the folder's missing write bit, so the write would succeed and prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    writeBytes(path, "old");
    // Only the folder loses its write bit and the file itself stays writable, yet writeTextLines
    // still returns a message and the old content stays.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_TRUE(writeTextLines(path, {"new"}));
    EXPECT_EQ(readBytes(path), "old");
}
#endif

TEST_F(TextFileTest, ReplacingKeepsPermissions)
{
    writeBytes(path, "old");
    // The permissions are set to exactly owner read and write, and the same set is expected after
    // the replace, so the new file takes the old file's permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace kd72
