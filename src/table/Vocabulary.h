// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

class ChannelTable;

// The words written into channel cells in the current language.
struct Vocabulary {
    std::string TextOff;
    std::string TextOn;
    std::string TextHigh;
    std::string TextLow;
    std::string TextWide;
    std::string TextNarrow;
    std::string TextComp;
    std::string TextScrambler;

    // The words of language 1 (Simplified Chinese), 2 (English) or 3
    // (Traditional Chinese); any other number gives the Simplified Chinese
    // words, which are also the built-in texts of the editors' lists.
    static Vocabulary forLanguage(int language);

    bool operator==(const Vocabulary&) const = default;
};

// The text of a cell of column `col` in the language of `words`: a word of
// that column in any of the three languages becomes the word of `words`;
// any other text stays as it is.
const std::string& translatedCell(int col, const std::string& text, const Vocabulary& words);

// The word of `words` that `text` stands for in column `col`: a word of that
// column in `words` itself, or in any of the three languages (Latin letters in
// any case). nullopt when `text` is none of them.
std::optional<std::string> readColumnWord(int col, std::string_view text, const Vocabulary& words);

// Whether `text` is a word of `words` that column `col` may hold: power,
// bandwidth, scan, DTMF, PTT ID and voice mode hold nothing else.
bool isColumnWord(int col, std::string_view text, const Vocabulary& words);

// Rewrites every vocabulary word of rows 1 to 199 that is a word of its
// column in any of the three languages into the word of `words`.
void translateTable(ChannelTable& table, const Vocabulary& words);

}  // namespace kd72
