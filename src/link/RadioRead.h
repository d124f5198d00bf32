// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "link/BlockExchange.h"
#include "link/TransferResult.h"
#include "table/ChannelTable.h"
#include "table/Vocabulary.h"

namespace kd72 {

struct Workspace;
class BandLists;

// Everything a read brought from the radio, each record known to decode.
// It is kept apart from the workspace until the whole read has succeeded,
// so a failed or cancelled read changes nothing.
struct RadioReadout {
    std::string bandLimits;                   // 32 data digits
    std::array<RowCells, ChannelCount> rows;  // channel n in rows[n - 1]
    std::string settings;                     // 32 data digits
    std::string password;                     // six characters

    int channelsInUse() const;
};

// After the handshake: the band limits, channels 1 to 199 (decoded with
// `words`), the settings and the password.
RadioReadout readRadio(BlockExchange& exchange, const Vocabulary& words, const ProgressReport& progress);

// A successful read, all at once: the band lists, the table, the options and
// the password take what the radio holds.
void applyReadout(Workspace& ws, const RadioReadout& readout);

// Selects or appends the four band texts of a band limits record, unless the
// radio reports no limits; texts made of erased digits are skipped.
void applyBandLimits(BandLists& bands, std::string_view record);

}  // namespace kd72
