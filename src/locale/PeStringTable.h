// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/UserMessage.h"

namespace kd72 {

// Windows programs load their texts from the string table of a resource
// library (a PE file): RT_STRING resources, blocks of 16 length-prefixed
// UTF-16 strings, block b holding the texts (b - 1) * 16 to (b - 1) * 16 + 15.
// Packs made for the Windows program of this radio are such libraries.

// Whether `bytes` begin as a Windows program or library does ("MZ").
bool isWindowsLibrary(std::string_view bytes);

// The texts of the string table by number, in UTF-8, each taken up to its
// first NUL and cut to `maxCharacters`; empty strings are left out. Where a
// block is held in several resource languages, the one of our display
// language `language` (1 Simplified Chinese, 2 English, 3 Traditional
// Chinese) is taken, else the first listed. Every offset and size is checked
// against the file: a damaged file, or one without a string table, gives a
// message saying why.
std::variant<std::map<int, std::string>, UserMessage> readPeStringTable(std::string_view bytes, int language,
                                                                        std::size_t maxCharacters);

}  // namespace kd72
