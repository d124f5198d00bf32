// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

class ChannelTable;
struct Workspace;

// Channels firstRow to lastRow as clipboard text: one line per channel, the
// grid's eleven columns (the channel number first) separated by tabs, each
// line ended by LF. Spreadsheets take it as a block of cells.
std::string copiedChannels(const ChannelTable& table, int firstRow, int lastRow);

struct PasteOutcome {
    int pasted = 0;                    // channels written
    int lastRow = 0;                   // the last channel a line went to; 0 for none
    std::vector<UserMessage> refused;  // the lines not pasted, each with why
};

// Pastes clipboard text into consecutive channels from `firstRow` on. A line
// holds the grid's columns separated by tabs, with or without the channel
// number in front (which is ignored: the lines go to the channels in their
// order); a line of the current column headers is passed over. Every value
// goes through the rules of typing: frequencies are committed into the band
// in force, words are read in any of the three languages and written in the
// current one, a tone must be in the tone list, and an empty cell takes the
// value a newly typed channel gets. A line without receive frequency empties
// its channel. A line that cannot be pasted leaves its channel as it was;
// lines beyond the last channel are not pasted.
PasteOutcome pasteChannels(Workspace& ws, int firstRow, std::string_view text);

}  // namespace kd72
