// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/UserMessage.h"
#include "link/BlockExchange.h"
#include "link/TransferResult.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Workspace;

// Everything a write sends, encoded before the first byte goes out, so the
// models may change while the write runs and a row that cannot be encoded
// stops the write before it starts.
struct WritePlan {
    std::array<std::string, ChannelCount> channels;  // 32 digits each
    std::string settings;                            // 32 digits
    std::optional<std::string> password;             // 12 digits when "修改密码" is ticked
};

// A row that cannot be written, and why.
struct UnwritableRow {
    int channel = 0;
    int column = 0;
    std::string text;
};

struct PlannedWrite {
    WritePlan plan;
    std::vector<UnwritableRow> refused;  // empty when the plan can be sent
};

PlannedWrite planWrite(const Workspace& ws, std::string_view firstChannelHex);

// "channel 12 (column 3: "4x5")", one per refused row, as one message.
UserMessage describeRefusal(const std::vector<UnwritableRow>& refused);

// After the handshake: the band limits check, channels 1 to 199, the settings
// record and, when chosen, the password record.
void writeRadio(BlockExchange& exchange, const WritePlan& plan, const ProgressReport& progress);

}  // namespace kd72
