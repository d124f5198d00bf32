// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "files/ChannelFile.h"
#include "files/ChannelFileWriter.h"
#include "files/TextFile.h"
#include "model/Workspace.h"

namespace kd72::fuzz {

// A finding: what was wrong, then an abort that libFuzzer records with the input.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Everything a channel file stores, as one text.
inline std::string storedState(const Workspace& ws)
{
    std::ostringstream out;
    for (int row = 1; row <= ChannelCount; ++row)
        for (int col = ColRxFreq; col < ColumnCount; ++col)
            out << ws.table.cell(col, row) << '\x1F';
    for (int box = 0; box < OptionBoxCount; ++box)
        out << ws.options.selected(static_cast<OptionBox>(box)) << ',';
    for (int flag = 0; flag < OptionFlagCount; ++flag)
        out << ws.options.checked(static_cast<OptionFlag>(flag));
    for (int list = 0; list < BandListCount; ++list)
        out << ';' << ws.bands.text(static_cast<BandList>(list));
    return out.str();
}

// A fresh workspace in `language` with `prepare` applied, as a file is opened into.
template <class Prepare>
Workspace workspaceIn(int language, Prepare prepare)
{
    Workspace ws;
    ws.language = language;
    ws.words = Vocabulary::forLanguage(language);
    prepare(ws);
    return ws;
}

// Saves `ws` and opens the file into a workspace made by `fresh`: the file
// must save, open, and bring back everything it stores.
template <class Fresh>
void expectSaveAndOpenKeepEverything(const Workspace& ws, Fresh fresh)
{
    const auto saved = encodeTextLines(channelFileLines(ws));
    if (!std::holds_alternative<std::string>(saved))
        fail("a channel file that was opened cannot be saved");
    Workspace reopened = fresh();
    if (openChannelFile("saved.r40", std::get<std::string>(saved), reopened))
        fail("a saved channel file does not open");
    if (storedState(reopened) != storedState(ws))
        fail("a saved channel file opens with other contents");
}

}  // namespace kd72::fuzz
