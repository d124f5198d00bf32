// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "options/BandLists.h"
#include "options/OptionModel.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Workspace;
struct Vocabulary;

// A radio set-up as it stands at one moment: the channel cells, the
// options' state and the band lists. It is what tells whether the set-up
// changed and what undo puts back. The column headers, the channel numbers,
// the option items' texts and the editing state are no part of it.
struct RadioSetUp {
    std::vector<RowCells> channels;  // rows 1 to ChannelCount; [ColNumber] unused
    OptionModel::State options;
    BandLists bands;

    bool operator==(const RadioSetUp&) const = default;

    // The cell texts in the language of `words` (see translatedCell).
    void translate(const Vocabulary& words);
};

RadioSetUp radioSetUp(const Workspace& ws);

}  // namespace kd72
