// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ProgramFolders.h"

#include <filesystem>

namespace kd72 {

namespace fs = std::filesystem;

namespace {

fs::path installedDataFolder(const std::string& programDir)
{
    // The path is worked out as text, without touching the disk: "/usr/bin" gives
    // "/usr/share/kd72".
    return (fs::path(programDir) / ".." / "share" / "kd72").lexically_normal();
}

}  // namespace

std::vector<std::string> dataFolders(const std::string& programDir)
{
    // The program's own folder always comes first, so files beside it win.
    std::vector<std::string> folders{programDir};
    if (isInstalled(programDir))
        folders.push_back(installedDataFolder(programDir).string());
    return folders;
}

bool isInstalled(const std::string& programDir)
{
    std::error_code ec;
    // A missing or unreadable folder gives false rather than an exception.
    return fs::is_directory(installedDataFolder(programDir), ec);
}

}  // namespace kd72
