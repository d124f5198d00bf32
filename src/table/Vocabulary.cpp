// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/Vocabulary.h"

#include <algorithm>
#include <array>
#include <vector>

#include "table/ChannelTable.h"

namespace kd72 {

Vocabulary Vocabulary::forLanguage(int language)
{
    // Any number other than 2 or 3, including 1, gets the default words.
    switch (language) {
    case 2:
        return {"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"};
    case 3:
        return {"關閉", "開啟", "高功率", "低功率", "寬帶", "窄帶", "壓擴", "擾頻"};
    default:
        return {"禁用", "启用", "高功率", "低功率", "宽带", "窄带", "压扩", "扰频"};
    }
}

namespace {

using Word = std::string Vocabulary::*;

// The words each column may hold. A cell is translated when its text is one
// of these words in any of the three languages.
struct ColumnWords {
    int column;
    std::vector<Word> words;
};

// Columns not listed, such as the frequencies and the channel number, are never translated; within
// a column the first word that matches wins.
const std::vector<ColumnWords> translatedColumns{
    {ColRxTone, {&Vocabulary::TextOff}},
    {ColTxTone, {&Vocabulary::TextOff}},
    {ColPower, {&Vocabulary::TextHigh, &Vocabulary::TextLow}},
    {ColBandwidth, {&Vocabulary::TextNarrow, &Vocabulary::TextWide}},
    {ColScanAdd, {&Vocabulary::TextOff, &Vocabulary::TextOn}},
    {ColDtmf, {&Vocabulary::TextOff, &Vocabulary::TextOn}},
    {ColPttId, {&Vocabulary::TextOff, &Vocabulary::TextOn}},
    {ColVoiceMode, {&Vocabulary::TextOff, &Vocabulary::TextComp, &Vocabulary::TextScrambler}},
};

// The three vocabularies that every language-independent comparison goes through; forLanguage(1)
// gives the default words.
const std::array<Vocabulary, 3> allLanguages{Vocabulary::forLanguage(1), Vocabulary::forLanguage(2),
                                             Vocabulary::forLanguage(3)};

bool isWordInAnyLanguage(const std::string& text, Word word)
{
    for (const Vocabulary& language : allLanguages)
        if (language.*word == text)
            return true;
    return false;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Folds only ASCII letters; the bytes of other characters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// Returns a reference either into `words` or to `text` itself, so the result lives only as long as
// those do. Example: "Low" in the power column gives words.TextLow, while a text that is none of
// the column's words comes back unchanged.
const std::string& translatedCell(int col, const std::string& text, const Vocabulary& words)
{
    for (const ColumnWords& column : translatedColumns) {
        if (column.column != col)
            continue;
        for (Word word : column.words)
            if (isWordInAnyLanguage(text, word))
                return words.*word;
    }
    return text;
}

std::optional<std::string> readColumnWord(int col, std::string_view text, const Vocabulary& words)
{
    for (const ColumnWords& column : translatedColumns) {
        if (column.column != col)
            continue;
        // An exact match in the current language is tried first, then a case-blind match in any
        // language, always answered with the current language's word: "on" in the DTMF column
        // gives words.TextOn.
        for (Word word : column.words)
            if (text == words.*word)
                return words.*word;
        for (Word word : column.words)
            for (const Vocabulary& language : allLanguages)
                if (sameIgnoringAsciiCase(text, language.*word))
                    return words.*word;
    }
    return std::nullopt;
}

bool isColumnWord(int col, std::string_view text, const Vocabulary& words)
{
    const auto column = std::find_if(translatedColumns.begin(), translatedColumns.end(),
                                     [col](const ColumnWords& entry) { return entry.column == col; });
    // Exact and in the current language only, unlike readColumnWord.
    return column != translatedColumns.end() &&
           std::any_of(column->words.begin(), column->words.end(), [&](Word word) { return text == words.*word; });
}

void translateTable(ChannelTable& table, const Vocabulary& words)
{
    // Goes through setCell, so only cells whose text really changes notify; empty cells stay
    // empty.
    for (int row = 1; row <= ChannelCount; ++row)
        for (const ColumnWords& column : translatedColumns)
            table.setCell(column.column, row, translatedCell(column.column, table.cell(column.column, row), words));
}

}  // namespace kd72
