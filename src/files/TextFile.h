// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

// The program's text files: code page 936, lines ended by CR LF (a lone LF is
// accepted on reading), no control characters but the tab.
struct TextFileLimits {
    std::size_t maxBytes;
    std::size_t maxLineCharacters;
    // Lines after this many are checked like the others but not kept: a
    // reader that uses no more holds no more, however many the file has.
    std::size_t maxKeptLines = std::numeric_limits<std::size_t>::max();
};

// What becomes of a line that is no text of ours: bytes outside code page
// 936, a control character, or more characters than the limit.
enum class DamagedLines {
    RefuseFile,  // the whole file is refused, naming that line
    LeaveOut,    // that line is dropped and the others are read
};

// Decodes the bytes of a whole file into UTF-8 `lines` (without line ends).
// Returns a message naming the file (`name`: its path, or standard input),
// and the line where that applies, when the bytes are more than the limit
// or have a damaged line that `damaged` does not leave out.
std::optional<UserMessage> decodeTextLines(const MessageArgument& name, std::string_view bytes,
                                           const TextFileLimits& limits, std::vector<std::string>& lines,
                                           DamagedLines damaged = DamagedLines::RefuseFile);

// Encodes `lines` (UTF-8), ends every one with CR LF and writes the file
// atomically. Returns a message when a text has no code page 936 form or the
// file cannot be written.
std::optional<UserMessage> writeTextLines(const std::string& path, const std::vector<std::string>& lines);

// The bytes writeTextLines writes, or the number of the first line that has
// no code page 936 form.
std::variant<std::string, std::size_t> encodeTextLines(const std::vector<std::string>& lines);

}  // namespace kd72
