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

}  // namespace kd72
