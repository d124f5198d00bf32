#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/UserMessage.h"

namespace kd72 {

// Whole-file access. Both return nullopt on success, otherwise a message for
// the user that names the file.

// Reads the file into `bytes`; a file of more than `maxBytes` is refused
// without being read any further.
std::optional<UserMessage> readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Writes `bytes` to a new file in the target's folder, flushes it to the disk
// and only then renames it over the target, so that a failure at any point
// leaves the previous file as it was.
std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kd72
