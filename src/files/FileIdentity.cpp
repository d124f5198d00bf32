// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kd72 {

namespace {

// Widens both numbers to one type, whatever dev_t and ino_t are on the system.
FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    struct stat status {};
    // stat follows symbolic links, so a link and its target compare equal.
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

std::optional<FileIdentity> standardInputIdentity()
{
    struct stat status {};
    // This identifies a file redirected into standard input.
    if (::fstat(STDIN_FILENO, &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

}  // namespace kd72
