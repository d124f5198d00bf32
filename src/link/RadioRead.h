#pragma once

#include "link/BlockExchange.h"
#include "link/TransferResult.h"

namespace kd72 {

struct Workspace;
class BandLists;

// After the handshake: band limits into the band lists, channels 1 to 199 into
// the table, the settings into the options and the password into its box.
// Each step's data lands as soon as its reply is judged, so a failure keeps
// what was read before it. `ws` is touched only inside `onModelThread`.
void readRadio(BlockExchange& exchange, Workspace& ws, const ModelThread& onModelThread,
               const ProgressReport& progress);

// Selects or appends the four band texts of a band limits record, unless the
// radio reports no limits; texts made of erased digits are skipped.
void applyBandLimits(BandLists& bands, std::string_view record);

}  // namespace kd72
