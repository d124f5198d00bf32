// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/LanguagePack.h"
#include "locale/PackIds.h"
#include "locale/PackWords.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Time-out: off, then "1" to "7" followed by the unit (minutes).
std::vector<std::string> timeOutItems(const LanguagePack& pack, const std::string& off)
{
    // Eight items: the off word, then the digits 1 to 7, each followed by the pack's unit text.
    std::vector<std::string> items{off};
    for (char minutes = '1'; minutes <= '7'; ++minutes)
        items.push_back(minutes + pack.text(IdTimeOutUnit));
    return items;
}

void rebuildOptionItems(const LanguagePack& pack, Workspace& ws)
{
    // Only the first Apo item, the off entry, is replaced; the rest stay as they were, and an
    // empty list stays empty.
    std::vector<std::string> apo = ws.options.items(OptionBox::Apo);
    if (!apo.empty())
        apo.front() = ws.words.TextOff;
    ws.options.setItems(OptionBox::Apo, std::move(apo));
    ws.options.setItems(OptionBox::TimeOut, timeOutItems(pack, ws.words.TextOff));
    // Band 2 is listed before Band 1, so item index 0 means Band 2.
    ws.options.setItems(OptionBox::BandSelect, {pack.text(IdBand2), pack.text(IdBand1)});
}

}  // namespace

std::vector<UserMessage> applyPack(const LanguagePack& pack, Workspace& ws)
{
    std::vector<UserMessage> refused;
    // The words are rebuilt first because rebuildOptionItems and translateTable below both read
    // ws.words; texts the pack could not supply are collected in `refused` and returned.
    ws.words = packWords(pack, Vocabulary::forLanguage(ws.language), refused);
    for (int col = 0; col < ColumnCount; ++col)
        ws.table.setCell(col, 0, pack.text(columnHeaderIds[col]));
    rebuildOptionItems(pack, ws);
    translateTable(ws.table, ws.words);
    return refused;
}

}  // namespace kd72
