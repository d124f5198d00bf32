// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/UserMessage.h"
#include "table/Vocabulary.h"

namespace kd72 {

class LanguagePack;

// The longest vocabulary word a pack may give. Ten of them keep a channel
// line far below the length a channel file may have.
inline constexpr std::size_t MaxWordCharacters = 32;

// Why `word` cannot stand in a channel cell, or nullopt when it can. Channel
// files keep the cells between "|" separators on lines of code page 936, so a
// word with "|", a control character, more than MaxWordCharacters or a
// character code page 936 cannot store would make files that cannot be saved
// or read back as they were.
std::optional<UserMessage> whyNoChannelWord(std::string_view word);

// The vocabulary words of `pack`. Where the pack's word cannot stand in a
// channel cell, the word of `builtIn` stays and `refused` gets a message
// naming the pack, the text and why.
Vocabulary packWords(const LanguagePack& pack, const Vocabulary& builtIn, std::vector<UserMessage>& refused);

}  // namespace kd72
