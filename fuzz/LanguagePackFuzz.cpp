// SPDX-License-Identifier: GPL-3.0-or-later

// Language packs: every text put into messages and captions, and a channel
// table in the pack's words saved and opened again unchanged.

#include "RoundTrip.h"
#include "base/MessageIds.h"
#include "locale/BuiltInTexts.h"
#include "locale/LanguagePack.h"
#include "locale/MessageTexts.h"
#include "locale/NoticeTexts.h"

using namespace kd72;

namespace {

// Rows that use every word of the vocabulary in every column that holds words.
void fillWithWords(Workspace& ws)
{
    const Vocabulary& w = ws.words;
    const std::string* power[] = {&w.TextHigh, &w.TextLow};
    const std::string* onOff[] = {&w.TextOn, &w.TextOff};
    const std::string* voice[] = {&w.TextOff, &w.TextComp, &w.TextScrambler};
    for (int row = 1; row <= 6; ++row) {
        ws.table.setRow(row, {"", "438.50000", w.TextOff, "438.50000", w.TextOff, *power[row % 2],
                              row % 2 ? w.TextWide : w.TextNarrow, *onOff[row % 2], *onOff[(row + 1) % 2],
                              *onOff[row % 2], *voice[row % 3]});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto pack = LanguagePack::parse(fuzz::asText(data, size), "fuzz.dll");
    if (!pack)
        return 0;

    const MessageTexts texts(*pack);
    const UserMessage nested{IdMessageList, {"a", 7}};
    for (const BuiltInText& builtIn : builtInTexts())
        texts.render({builtIn.id, {"/some/path", 42, nested, "x", "y", "z"}});
    NoticeTexts::fromPack(*pack);

    const auto fresh = [&pack] {
        return fuzz::workspaceIn(2, [&pack](Workspace& ws) { [[maybe_unused]] auto refused = applyPack(*pack, ws); });
    };
    Workspace ws = fresh();
    fillWithWords(ws);
    fuzz::expectSaveAndOpenKeepEverything(ws, fresh);
    return 0;
}
