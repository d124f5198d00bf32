// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/PackWords.h"

#include "base/MessageIds.h"
#include "files/Gbk.h"
#include "files/Utf8.h"
#include "locale/ControlCharacters.h"
#include "locale/LanguagePack.h"
#include "locale/PackIds.h"

namespace kd72 {

namespace {

using Word = std::string Vocabulary::*;

// Each entry pairs a pack id with a pointer to a member of Vocabulary, so one loop can fill every
// listed word.
struct PackWord {
    int id;
    Word word;
};

// clang-format off
constexpr PackWord packWordIds[] = {
    {IdTextOff,       &Vocabulary::TextOff},
    {IdTextOn,        &Vocabulary::TextOn},
    {IdTextHigh,      &Vocabulary::TextHigh},
    {IdTextLow,       &Vocabulary::TextLow},
    {IdTextWide,      &Vocabulary::TextWide},
    {IdTextNarrow,    &Vocabulary::TextNarrow},
    {IdTextComp,      &Vocabulary::TextComp},
    {IdTextScrambler, &Vocabulary::TextScrambler},
};
// clang-format on

// Enough of a refused text to recognise it in a message.
constexpr std::size_t ShownCharacters = 40;

// Shows at most 40 characters, with escapes for control characters. A 50-character text, for
// example, shows its first 40 and then "…".
std::string shownText(std::string_view text)
{
    std::string shown = visibleText(utf8Prefix(text, ShownCharacters));
    if (utf8Length(text) > ShownCharacters)
        shown += "…";
    return shown;
}

}  // namespace

// The tests run in order and only the first failure is reported. Length is counted in UTF-8
// characters, not bytes. The code page 936 conversion is tried last.
std::optional<UserMessage> whyNoChannelWord(std::string_view word)
{
    if (word.find('|') != std::string_view::npos)
        return UserMessage{IdWordHoldsBar};
    if (holdsControlCharacter(word))
        return UserMessage{IdWordHoldsControl};
    if (utf8Length(word) > MaxWordCharacters)
        return UserMessage{IdWordTooLong, {MaxWordCharacters}};
    if (!utf8ToGbk(word).ok())
        return UserMessage{IdWordNotCodePage936};
    return std::nullopt;
}

// heldText is used instead of text so that control characters are found and refused, not silently
// removed. Only the fields listed in packWordIds are set, each either from the pack or from
// `builtIn`.
Vocabulary packWords(const LanguagePack& pack, const Vocabulary& builtIn, std::vector<UserMessage>& refused)
{
    Vocabulary words;
    for (const PackWord& packWord : packWordIds) {
        const std::string text = pack.heldText(packWord.id);
        if (auto why = whyNoChannelWord(text)) {
            words.*packWord.word = builtIn.*packWord.word;
            // The message's arguments are the pack file name, the id, the shortened text, the
            // nested reason and the built-in word that stays in use.
            refused.push_back(
                {IdPackWordNotUsed, {pack.fileName(), packWord.id, shownText(text), *why, builtIn.*packWord.word}});
        } else {
            words.*packWord.word = text;
        }
    }
    return words;
}

}  // namespace kd72
