// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "files/ProgramFolders.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(ProgramFoldersTest, BesideTheProgramFirstThenTheInstalledShareFolder)
{
    TempFolder prefix;
    fs::create_directories(prefix.path() / "bin");
    const std::string bin = prefix.file("bin");

    // The build folder, or a program copied anywhere: only its own folder.
    EXPECT_FALSE(isInstalled(bin));
    EXPECT_EQ(dataFolders(bin), std::vector<std::string>{bin});

    fs::create_directories(prefix.path() / "share" / "kd72");
    EXPECT_TRUE(isInstalled(bin));
    EXPECT_EQ(dataFolders(bin), (std::vector<std::string>{bin, prefix.file("share/kd72")}));
}

}  // namespace
}  // namespace kd72
