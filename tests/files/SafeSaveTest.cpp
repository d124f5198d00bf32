// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "base/MessageIds.h"
#include "files/SafeSave.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Another user, for the owner a file or a link has.
constexpr uid_t OtherUser = 4242;
// The group paired with OtherUser. Only root can chown a file to both of them.
constexpr gid_t OtherGroup = 4343;

// Tests that give files or links to another owner skip themselves unless the effective user id is
// 0.
bool isRoot() { return geteuid() == 0; }

// The names are sorted so they can be compared against a fixed vector whatever order the directory
// lists them in.
std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// lstat reports on a link itself rather than on its target. The result of the call is not checked,
// so a missing path yields the zeroed struct.
struct stat statusOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

TEST(SafeSave, ReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (!isRoot())
        GTEST_SKIP() << "only root may save a file another user owns and keep it theirs";
    const TempFolder folder;
    const std::string file = folder.file("radio.r40");
    writeBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), OtherUser, OtherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    // Replacing the file must carry over the old file's owner, group and mode 0640 to the new
    // contents.
    ASSERT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(readBytes(file), "new");
    const struct stat saved = statusOf(file);
    EXPECT_EQ(saved.st_uid, OtherUser);
    EXPECT_EQ(saved.st_gid, OtherGroup);
    // The mask 07777 keeps the permission bits plus the setuid, setgid and sticky bits.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

TEST(SafeSave, NewFileGetsTheUsualModeAndTheSetIdBitsAreNotCarriedOver)
{
    const TempFolder folder;
    // With umask 022, the expected 0644 is 0666 with the group and other write bits masked off.
    // The old mask is restored at the end of the test.
    const mode_t mask = ::umask(022);
    ASSERT_FALSE(writeFileAtomically(folder.file("new.csv"), "x"));
    EXPECT_EQ(statusOf(folder.file("new.csv")).st_mode & 07777, 0644u);

    writeBytes(folder.file("odd.csv"), "old");
    // 06755 sets setuid and setgid on top of 0755. The replaced file keeps the 0755 but loses
    // those two bits.
    ASSERT_EQ(::chmod(folder.file("odd.csv").c_str(), 06755), 0);
    ASSERT_FALSE(writeFileAtomically(folder.file("odd.csv"), "new"));
    EXPECT_EQ(statusOf(folder.file("odd.csv")).st_mode & 07777, 0755u);
    ::umask(mask);
}

// A folder like /tmp: everyone may write, only owners delete. The system
// follows a link there only when it is the follower's or the folder owner's.
TEST(SafeSave, LinkInASharedFolderIsFollowedOnlyWhenItsOwnerMayBeTrusted)
{
    if (!isRoot())
        GTEST_SKIP() << "making a link another user owns needs root";
    const TempFolder folder;
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    // 01777 makes the folder world-writable with the sticky bit, which is what makes the system
    // restrict following links in it.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string victim = folder.file("victim.r40");

    struct Case {
        const char* name;
        uid_t linkOwner;
        uid_t folderOwner;
        bool followed;
    };
    // A link is followed when it belongs to the saving user (root here) or to the folder's owner,
    // and refused when a third user owns it.
    const Case cases[] = {
        {"planted by another user", OtherUser, 0, false},
        {"the user's own", 0, 0, true},
        {"the folder owner's", OtherUser, OtherUser, true},
    };
    for (const Case& c : cases) {
        writeBytes(victim, "precious");
        // The folder owner changes from case to case, and the link is rebuilt each time so the
        // previous case leaves no trace.
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
        const std::string link = (shared / "radio.r40").string();
        fs::remove(link);
        fs::create_symlink(victim, link);
        // lchown changes the owner of the link itself, leaving the victim file untouched.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);

        const auto refused = writeFileAtomically(link, "written");
        // A false result means the save went through the link, and the victim's contents show
        // which way it went.
        EXPECT_EQ(!refused, c.followed) << c.name;
        EXPECT_EQ(readBytes(victim), c.followed ? "written" : "precious") << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        if (!c.followed) {
            EXPECT_EQ(refused, (UserMessage{IdFileNotSaved, {link, UserMessage{IdLinkNotFollowed}}})) << c.name;
            // checkSaveTarget returns the same message the save would, so the refusal can be
            // reported before any saving starts.
            EXPECT_EQ(refused, checkSaveTarget(link)) << c.name;
        }
    }
    // The same link in a folder of the user's own is followed.
    const std::string ownLink = folder.file("link.r40");
    fs::create_symlink(victim, ownLink);
    // The same link owned by another user is followed when it sits in the test's own folder rather
    // than in the shared one.
    ASSERT_EQ(::lchown(ownLink.c_str(), OtherUser, 0), 0);
    EXPECT_FALSE(writeFileAtomically(ownLink, "through a private folder"));
    EXPECT_EQ(readBytes(victim), "through a private folder");
}

// Problems with the containing folder are reported as IdNoFileInFolder, carrying the system's text
// for the error code, inside IdFileNotSaved.
TEST(SafeSave, TargetIsCheckedForItsFolderBeforeAnythingIsSaved)
{
    const TempFolder folder;
    writeBytes(folder.file("file"), "x");
    struct Case {
        std::string path;
        int error;
    };
    // A missing folder gives ENOENT, and a regular file used as a folder gives ENOTDIR.
    const Case cases[] = {
        {folder.file("missing/x.r40"), ENOENT},
        {folder.file("file/x.r40"), ENOTDIR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkSaveTarget(c.path),
                  (UserMessage{IdFileNotSaved,
                               {c.path, UserMessage{IdNoFileInFolder, {std::generic_category().message(c.error)}}}}))
            << c.path;
    // Both a new name in an existing folder and an existing regular file pass the check, so it
    // returns no message for them.
    EXPECT_FALSE(checkSaveTarget(folder.file("new.r40")));
    EXPECT_FALSE(checkSaveTarget(folder.file("file")));
    // A device node is refused as not a regular file before anything is written.
    EXPECT_EQ(checkSaveTarget("/dev/null"),
              (UserMessage{IdFileNotSaved, {"/dev/null", UserMessage{IdNotRegularFile}}}));
}

// A child saves one of two versions of a file over and over and is killed at
// a random moment, 200 times. Whatever the moment, the file is one version
// or the other, and what the killed saves left never stops the next save,
// which clears it away.
TEST(SafeSave, KilledSavesLeaveTheOldOrTheNewFileAndNeverBlockTheNext)
{
    const TempFolder folder;
    const std::string file = folder.file("radio.r40");
    // The two versions differ in size and in bytes, so a torn or mixed file would match neither of
    // them.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_FALSE(writeFileAtomically(file, versions[0]));

    // The fixed seed 18 makes the sequence of kill delays repeatable from run to run.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> micros(0, 20'000);
    constexpr int Kills = 200;
    int killedMidway = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t saver = fork();
        // The child saves the two versions in turn forever, so it only exits with code 1 if a save
        // fails. Otherwise it ends by SIGKILL.
        if (saver == 0) {
            for (int round = 0;; ++round)
                if (writeFileAtomically(file, versions[round % 2]))
                    _exit(1);
        }
        ASSERT_GT(saver, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(micros(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        // A child that was not ended by a signal must have left through _exit(1), which means a
        // save failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << kill;
        const std::string now = readBytes(file);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << "kill " << kill << ": " << now.size() << " bytes";
        // Any entry beyond radio.r40 is a temporary file that a killed save left behind.
        killedMidway += entries(folder.path()).size() > 1 ? 1 : 0;
    }
    RecordProperty("killedMidway", killedMidway);
    // Most kills hit a save under way; none of them blocked the next.
    EXPECT_GT(killedMidway, 0);
    // The next save must succeed and clear away every leftover, so only radio.r40 remains.
    ASSERT_FALSE(writeFileAtomically(file, "after the kills"));
    EXPECT_EQ(readBytes(file), "after the kills");
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"radio.r40"});
}

TEST(SafeSave, LeftoversOfOtherFilesAndSavesUnderWayAreLeftAlone)
{
    const TempFolder folder;
    // Named by an older version of the program, and by this one.
    writeBytes(folder.file(".radio.r40.tmp0"), "killed");
    writeBytes(folder.file(".radio.r40.tmp-Ab3dE6gH"), "killed");
    // Another file's, and names that only look alike.
    writeBytes(folder.file(".other.r40.tmp-Ab3dE6gH"), "other");
    // These names fail the pattern: one has a character other than a letter or digit, and one has
    // an extra suffix. Like the other file's leftover, they must stay.
    writeBytes(folder.file(".radio.r40.tmp-notours!"), "user's");
    writeBytes(folder.file(".radio.r40.tmp-Ab3dE6gH.keep"), "user's");
    // A save under way holds a lock on its file.
    writeBytes(folder.file(".radio.r40.tmp-Busy0000"), "being written");
    // The exclusive flock is held until after the save, so the save has to skip this locked
    // temporary file instead of deleting it.
    const int busy = ::open(folder.file(".radio.r40.tmp-Busy0000").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_FALSE(writeFileAtomically(folder.file("radio.r40"), "saved"));
    ::close(busy);
    // Only the two unlocked leftovers of radio.r40 that match the pattern are gone.
    EXPECT_EQ(entries(folder.path()),
              (std::vector<std::string>{".other.r40.tmp-Ab3dE6gH", ".radio.r40.tmp-Ab3dE6gH.keep",
                                        ".radio.r40.tmp-Busy0000", ".radio.r40.tmp-notours!", "radio.r40"}));
}

}  // namespace
}  // namespace kd72
