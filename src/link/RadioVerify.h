// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "link/BlockExchange.h"
#include "link/RadioWrite.h"
#include "link/TransferResult.h"

namespace kd72 {

// After the handshake of a link session of its own, once a write has ended:
// reads back every record the write sent, by the same requests a read makes,
// and names those the radio holds differently.
std::vector<RecordName> verifyRadio(BlockExchange& exchange, const WritePlan& plan, const ProgressReport& progress);

}  // namespace kd72
