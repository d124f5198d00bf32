// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace kd72 {

// Character-wise views of UTF-8 text. A "character" is one code point, so a
// Chinese character counts once; nothing here ever splits a character.

bool isValidUtf8(std::string_view text);
std::size_t utf8Length(std::string_view text);
// The first `count` characters (all of them when the text is shorter).
std::string_view utf8Prefix(std::string_view text, std::size_t count);
// What follows the first `count` characters (empty when the text is shorter).
std::string_view utf8Skip(std::string_view text, std::size_t count);
// The text without its last character.
std::string_view utf8DropLast(std::string_view text);

}  // namespace kd72
