// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "files/ChannelFile.h"
#include "files/RecoveryCopies.h"
#include "model/Workspace.h"
#include "support/EndedProgram.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::endedProgram;
using test::TempFolder;
using test::writeBytes;

TEST(RecoveryCopies, KeepsTheSetUpAsAChannelFileUntilDiscarded)
{
    const TempFolder folder;
    // The kd72/recovery folders do not exist yet, so keep has to create the whole chain.
    const std::string recovery = (folder.path() / "kd72" / "recovery").string();
    // 4321 is the number that appears in the file name, unsaved-4321.r40, as the path check shows.
    RecoveryCopies copies(recovery, 4321);
    Workspace ws;
    ws.language = 1;
    ws.table.setRow(3,
                    {"", "435.00000", "禁用", "435.00000", "禁用", "高功率", "宽带", "启用", "禁用", "启用", "禁用"});
    ws.options.programSelect(OptionBox::Squelch, 7);

    // keep returns a false value on success. It writes the workspace out as a channel file that
    // openChannelFile can read back.
    ASSERT_FALSE(copies.keep(ws));
    EXPECT_EQ(copies.path(), recovery + "/unsaved-4321.r40");
    // The created folder gets exactly owner read, write and execute permissions, and nothing for
    // group or others.
    EXPECT_EQ(fs::status(recovery).permissions(), fs::perms::owner_all) << "the user's own";
    Workspace back;
    // The copy is read into a workspace with the same language as the one that was kept.
    back.language = 1;
    ASSERT_FALSE(openChannelFile(copies.path(), back));
    EXPECT_EQ(back.table.row(3), ws.table.row(3));
    EXPECT_EQ(back.options.selected(OptionBox::Squelch), 7);

    // discard deletes the file, and a keep after it writes the file again whether or not anything
    // changed.
    copies.discard();
    EXPECT_FALSE(fs::exists(copies.path()));
    // Kept again after a discard, though nothing changed.
    ASSERT_FALSE(copies.keep(ws));
    EXPECT_TRUE(fs::exists(copies.path()));
}

TEST(RecoveryCopies, OffersTheCopiesOfProgramsThatEndedNewestFirst)
{
    const TempFolder folder;
    const long ended = endedProgram();
    // Only the copy of the ended program and the copy carrying the caller's own number, 777,
    // should be offered. The copy named after the parent, which is still running, is skipped, and
    // so are names without a number and names without the prefix.
    const std::map<std::string, int> files = {
        {"unsaved-" + std::to_string(ended) + ".r40", 60},     // an hour old
        {"unsaved-777.r40", 0},                                // this program's number, from an earlier run
        {"unsaved-" + std::to_string(getppid()) + ".r40", 0},  // a program still running
        {"unsaved-x.r40", 0},
        {"notes.r40", 0},
    };
    // The times are set relative to one captured "now", so the gap between the two offered copies
    // is exactly 60 minutes.
    const auto now = fs::file_time_type::clock::now();
    for (const auto& [name, minutesOld] : files) {
        writeBytes(folder.file(name), "x");
        fs::last_write_time(folder.file(name), now - std::chrono::minutes(minutesOld));
    }
    const auto left = RecoveryCopies(folder.path().string(), 777).leftBehind();
    ASSERT_EQ(left.size(), 2u);
    // Newest first means the copy written just now comes before the copy that is an hour old.
    EXPECT_EQ(left[0].path, folder.file("unsaved-777.r40"));
    EXPECT_EQ(left[1].path, folder.file("unsaved-" + std::to_string(ended) + ".r40"));
    // The gap of about 3600 shows that written counts seconds, with 2 seconds allowed for
    // rounding.
    EXPECT_NEAR(static_cast<double>(left[0].written - left[1].written), 3600.0, 2.0);

    // A recovery folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(RecoveryCopies(folder.file("missing"), 777).leftBehind().empty());
}

TEST(RecoveryCopies, FolderFollowsTheDataHomeOfTheUser)
{
    // Builds a getenv-like lookup from a map, returning nullptr for unset names, so recoveryFolder
    // can be tested without touching the real environment.
    const auto environment = [](std::map<std::string, const char*> values) {
        return [values](const char* name) {
            const auto found = values.find(name);
            return found == values.end() ? static_cast<const char*>(nullptr) : found->second;
        };
    };
    // An absolute XDG_DATA_HOME is used directly, with kd72/recovery appended to it.
    EXPECT_EQ(recoveryFolder(environment({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/u"}})), "/data/kd72/recovery");
    // A relative data home is ignored, as the XDG rules say.
    EXPECT_EQ(recoveryFolder(environment({{"XDG_DATA_HOME", "data"}, {"HOME", "/home/u"}})),
              "/home/u/.local/share/kd72/recovery");
    // When XDG_DATA_HOME is unset, the folder falls back to HOME/.local/share.
    EXPECT_EQ(recoveryFolder(environment({{"HOME", "/home/u"}})), "/home/u/.local/share/kd72/recovery");
}

}  // namespace
}  // namespace kd72
