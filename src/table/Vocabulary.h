#pragma once

#include <string>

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

// Rewrites every vocabulary word of rows 1 to 199 that is a word of its
// column in any of the three languages into the word of `words`.
void translateTable(ChannelTable& table, const Vocabulary& words);

}  // namespace kd72
