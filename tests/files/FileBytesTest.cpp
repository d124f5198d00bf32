// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "base/MessageIds.h"
#include "files/FileBytes.h"
#include "files/SafeSave.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

class FileBytesTest : public ::testing::Test {
protected:
    // Builds a path for a name inside the fixture's own temporary folder, so each test starts from
    // an empty folder.
    std::string file(std::string_view name) const { return folder.file(name); }

    TempFolder folder;
};

TEST_F(FileBytesTest, SavingReplacesOnlyARegularFile)
{
    // A FIFO and a folder stand for everything that is not a file: /dev/null,
    // /dev/full, any device node. Each stays exactly what it was.
    ASSERT_EQ(mkfifo(file("fifo").c_str(), 0600), 0);
    // The folder and the FIFO are both things that are not regular files, and the save must refuse
    // them.
    fs::create_directory(file("folder"));
    // The link target "fifo" is relative, so it resolves against the link's own folder.
    fs::create_symlink("fifo", file("link-to-fifo"));
    // The link to the FIFO is refused just like the FIFO itself, so the check judges what the link
    // leads to. Each refusal nests an IdNotRegularFile reason inside IdFileNotSaved, together with
    // the path.
    for (const char* name : {"fifo", "folder", "link-to-fifo"}) {
        EXPECT_EQ(writeFileAtomically(file(name), "new"),
                  (UserMessage{IdFileNotSaved, {file(name), UserMessage{IdNotRegularFile}}}))
            << name;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file("fifo"))));
    EXPECT_TRUE(fs::is_directory(file("folder")));
    EXPECT_TRUE(fs::is_symlink(file("link-to-fifo")));
    // Before the saves the folder held exactly these three entries, so any count above 3 means a
    // refused save left a temporary file behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 3) << "no temporary file is left behind";

    // A false result means no message was returned, which is success. A name that does not exist
    // yet is created.
    EXPECT_FALSE(writeFileAtomically(file("new.r40"), "created"));
    EXPECT_EQ(readBytes(file("new.r40")), "created");
}

TEST_F(FileBytesTest, SavingThroughALinkReplacesItsFileAndKeepsTheLink)
{
    fs::create_directories(file("synced/deeper"));
    writeBytes(file("synced/deeper/radio.r40"), "old");
    fs::create_symlink("synced/deeper/radio.r40", file("radio.r40"));  // relative to the link's folder
    fs::create_symlink(file("radio.r40"), file("second-link.r40"));    // a link to a link
    // The link points at a file that does not exist, and saving through it should create that file
    // and keep the link.
    fs::create_symlink("synced/missing.r40", file("dangling.r40"));

    struct Case {
        const char* link;
        std::string target;
    };
    const Case cases[] = {
        {"radio.r40", file("synced/deeper/radio.r40")},
        {"second-link.r40", file("synced/deeper/radio.r40")},
        {"dangling.r40", file("synced/missing.r40")},
    };
    for (const Case& c : cases) {
        const std::string content = std::string("through ") + c.link;
        // A failed save stops the whole loop, because the checks after it would mean nothing.
        ASSERT_FALSE(writeFileAtomically(file(c.link), content)) << c.link;
        EXPECT_TRUE(fs::is_symlink(file(c.link))) << c.link;
        EXPECT_EQ(readBytes(c.target), content) << c.link;
    }
}

TEST_F(FileBytesTest, LinkLoopIsRefused)
{
    fs::create_symlink("b", file("a"));
    fs::create_symlink("a", file("b"));
    // The result is a message that tests true only when the save was refused. Neither link may be
    // replaced.
    const auto refused = writeFileAtomically(file("a"), "new");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->id, IdFileNotSaved);
    EXPECT_TRUE(fs::is_symlink(file("a")));
    EXPECT_TRUE(fs::is_symlink(file("b")));
}

TEST_F(FileBytesTest, FifoIsReadOnceToItsEnd)
{
    const std::string fifo = file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A writer of 100,000 bytes blocks until the reader drains the pipe, so the read must keep
    // going until end of file rather than stop after the first chunk.
    const std::string sent(100'000, 'k');  // more than a pipe holds at once
    // Opening a FIFO for writing blocks until a reader opens it, so the writer must run on its own
    // thread alongside readFileBytes.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        [[maybe_unused]] const ssize_t written = ::write(fd, sent.data(), sent.size());
        ::close(fd);
    });
    std::string bytes;
    // The limit of 1,000,000 is far above the 100,000 bytes sent, so only the writer closing its
    // end can end the read.
    EXPECT_FALSE(readFileBytes(fifo, 1'000'000, bytes));
    writer.join();
    EXPECT_EQ(bytes, sent);
}

TEST_F(FileBytesTest, EndlessDeviceIsCutAtTheLimit)
{
    std::string bytes = "unchanged";
    EXPECT_EQ(readFileBytes("/dev/zero", 4096, bytes), (UserMessage{IdFileTooLarge, {"/dev/zero", 4}}));
    // When the limit is hit, the output string keeps its old contents rather than getting a
    // partial read.
    EXPECT_EQ(bytes, "unchanged");
    // An empty device succeeds and replaces the output with an empty string.
    EXPECT_FALSE(readFileBytes("/dev/null", 4096, bytes));
    EXPECT_EQ(bytes, "");
}

}  // namespace
}  // namespace kd72
