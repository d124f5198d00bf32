// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kd72 {

// Control characters in UTF-8 text: C0 (the tab among them), DEL and C1.
// None of them shows as a character; CR and LF end lines of the files.

bool holdsControlCharacter(std::string_view text);

// `text` without its control characters but the tab, which a caption may use.
std::string withoutControlCharacters(std::string_view text);

// `text` with every control character written as an escape ("\r", "\0",
// "\x1B"), for telling the user what a text holds: a terminal shown such a
// text does what it says, and a NUL byte would end it.
std::string visibleText(std::string_view text);

}  // namespace kd72
