// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

#include "model/EditingState.h"
#include "options/BandLists.h"
#include "options/OptionModel.h"
#include "table/ChannelTable.h"
#include "table/FrequencyCommit.h"
#include "table/Vocabulary.h"

namespace kd72 {

// Everything one radio set-up is edited in: the channel table, the function
// options, the band lists, the current language's cell words and the editing
// state. The window and the command line each own one.
struct Workspace {
    explicit Workspace(std::string defaultPassword = "480713") : options(std::move(defaultPassword)) {}

    ChannelTable table;
    OptionModel options;
    BandLists bands;
    Vocabulary words = Vocabulary::forLanguage(1);
    EditingState edit;
    int language = 0;  // 1 Simplified Chinese, 2 English, 3 Traditional Chinese, 0 none
    // Hears of every typed frequency the commit of the current cell moved into the band.
    Listeners<BandMove> movedIntoBand;

    std::string bandTextInForce() const { return kd72::bandTextInForce(bands, options); }
};

// Commits the current cell (CurCol, CurRow) into the band in force; see the
// table's sendallcell. A typed value moved into the band is told to
// movedIntoBand.
void sendallcell(Workspace& ws);

// File > New after OK: option defaults, every channel cleared.
void newTable(Workspace& ws);
// "清除信道" after OK: every channel cleared, options untouched.
void clearChannels(Workspace& ws);
// The confirmation dialog's OK: carries out what PendingAction names (New or
// Clear channels); a notice's OK changes nothing.
void acceptPending(Workspace& ws);

}  // namespace kd72
