// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/UserMessage.h"

namespace kd72 {

// Whole-file access. Each returns nullopt on success, otherwise a message for
// the user that names the file.

// Reads the file into `bytes`, once and from the start to its end, so that a
// pipe or a FIFO works as well as a file. More than `maxBytes` is refused as
// soon as one byte too many has arrived.
std::optional<UserMessage> readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes);

// The same for standard input (the command line's "-").
std::optional<UserMessage> readStandardInput(std::size_t maxBytes, std::string& bytes);

// The one way this program saves a file. It writes `bytes` to a new file
// beside the target, flushes it to the disk and only then renames it over the
// target, so that a failure at any point leaves the previous file as it was.
// A symbolic link is followed to the file it names, which is replaced while
// the link stays a link. Only a regular file is replaced, or a missing one
// created: a folder, a device or a pipe of that name is refused and left alone.
std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether writeFileAtomically would refuse `path` for what it names, so that
// a command can say so before it spends time on what it is to save.
std::optional<UserMessage> checkSaveTarget(const std::string& path);

}  // namespace kd72
