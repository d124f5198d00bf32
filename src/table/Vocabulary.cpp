#include "table/Vocabulary.h"

#include <array>
#include <vector>

#include "table/ChannelTable.h"

namespace kd72 {

Vocabulary Vocabulary::forLanguage(int language)
{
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

const std::array<Vocabulary, 3> allLanguages{Vocabulary::forLanguage(1), Vocabulary::forLanguage(2),
                                             Vocabulary::forLanguage(3)};

bool isWordInAnyLanguage(const std::string& text, Word word)
{
    for (const Vocabulary& language : allLanguages)
        if (language.*word == text)
            return true;
    return false;
}

}  // namespace

void translateTable(ChannelTable& table, const Vocabulary& words)
{
    for (int row = 1; row <= ChannelCount; ++row) {
        for (const ColumnWords& column : translatedColumns) {
            const std::string& text = table.cell(column.column, row);
            for (Word word : column.words) {
                if (isWordInAnyLanguage(text, word)) {
                    table.setCell(column.column, row, words.*word);
                    break;
                }
            }
        }
    }
}

}  // namespace kd72
