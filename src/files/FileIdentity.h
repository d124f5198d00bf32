// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace kd72 {

// Which file a path or an open file is, whatever it is called: its device
// and its inode. Two paths are one file when they give the same identity,
// through symbolic links, hard links and any spelling of the path.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The file `path` names, its links followed; nullopt when there is none.
std::optional<FileIdentity> fileIdentity(const std::string& path);
// The file standard input reads from.
std::optional<FileIdentity> standardInputIdentity();

}  // namespace kd72
