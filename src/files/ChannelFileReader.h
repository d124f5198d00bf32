// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "base/UserMessage.h"
#include "files/ChannelFileLayout.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Workspace;

// A band text, an item index (-1: nothing selected) or a tick, matching the
// target of its header line.
using HeaderValue = std::variant<std::string, int, bool>;

// Everything a channel file sets, checked but not yet applied.
struct ChannelFileContent {
    std::array<HeaderValue, headerLines.size()> header;  // in headerLines order
    std::vector<RowCells> rows;                          // rows 1 up to 199; the rest are empty

    bool operator==(const ChannelFileContent&) const = default;
};

// Why a file was refused; `line` 0 when no single line is to blame.
struct ChannelFileProblem {
    int line = 0;
    UserMessage reason;

    bool operator==(const ChannelFileProblem&) const = default;
};

// Reads the lines of a channel file as they are meant for `ws`: its display
// language must be the file's, every index must name an item of its box, and
// every cell of a channel must be one the radio can take (a frequency, a tone
// of the list, a word of its column in the words of `ws`).
std::variant<ChannelFileContent, ChannelFileProblem> readChannelFile(const std::vector<std::string>& lines,
                                                                     const Workspace& ws);

// The language digit of line 3, when the first line is the channel file's title.
std::variant<int, ChannelFileProblem> channelFileLanguageDigit(const std::vector<std::string>& lines);

// "English", "Simplified Chinese", ... for the messages; language 1 to 3.
UserMessage languageName(int language);

}  // namespace kd72
