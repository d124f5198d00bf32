// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/RadioVerify.h"

#include "link/MemoryMap.h"
#include "table/ChannelTable.h"

namespace kd72 {

// Every channel is read back even after a difference, so the list names all differing records;
// progress counts as in readRadio.
std::vector<RecordName> verifyRadio(BlockExchange& exchange, const WritePlan& plan, const ProgressReport& progress)
{
    std::vector<RecordName> differing;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        if (exchange.readChannel(channel) != plan.channels[static_cast<std::size_t>(channel - 1)])
            differing.push_back({TransferStep::Channel, channel});
        progress(channel);
    }
    // The settings record must match the planned digits exactly.
    if (exchange.readRecord(readRequest(SettingsAddress), TransferStep::Settings) != plan.settings)
        differing.push_back({TransferStep::Settings});
    progress(ChannelCount + 1);
    // A password read brings the whole block; the write sent its first bytes.
    if (plan.password &&
        !exchange.readRecord(readRequest(PasswordAddress), TransferStep::Password).starts_with(*plan.password))
        differing.push_back({TransferStep::Password});
    progress(ProgressMaximum);
    return differing;
}

}  // namespace kd72
