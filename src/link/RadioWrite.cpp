// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/RadioWrite.h"

#include "base/MessageIds.h"
#include "codec/BandLimitsRecord.h"
#include "codec/ChannelRecord.h"
#include "codec/SettingsRecord.h"
#include "link/MemoryMap.h"
#include "model/Workspace.h"

namespace kd72 {

// Every row is encoded even after a refusal, so `refused` lists all bad rows; a refused row leaves
// its slot in plan.channels empty. The password record is planned only when ChangePassword is
// ticked.
PlannedWrite planWrite(const Workspace& ws, std::string_view firstChannelHex)
{
    PlannedWrite planned;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        EncodedChannel encoded = encodeChannelRecord(ws.table.row(channel), ws.words);
        if (encoded.ok())
            planned.plan.channels[static_cast<std::size_t>(channel - 1)] = std::move(encoded.record);
        else
            planned.refused.push_back({channel, encoded.badColumn, std::move(encoded.badText)});
    }
    planned.plan.settings = encodeSettingsRecord(ws.options, firstChannelHex);
    if (ws.options.checked(OptionFlag::ChangePassword))
        planned.plan.password = encodePasswordRecord(ws.options.password(), ws.options.defaultPassword());
    return planned;
}

// One IdUnwritableChannel message per refused row, in the same order, joined into a single
// message.
UserMessage describeRefusal(const std::vector<UnwritableRow>& refused)
{
    std::vector<UserMessage> rows;
    rows.reserve(refused.size());
    for (const UnwritableRow& row : refused)
        rows.push_back({IdUnwritableChannel, {row.channel, row.column, row.text}});
    return messageList(std::move(rows));
}

// The band limits are read before anything is written; when they are missing, the write fails
// without changing the radio. Channels then go out in order, and channel n reports progress n.
void writeRadio(BlockExchange& exchange, const WritePlan& plan, const ProgressReport& progress)
{
    const std::string limits = exchange.readRecord(readRequest(BandLimitsAddress), TransferStep::BandLimits);
    if (!bandLimitsPresent(limits))
        throw TransferFailure(UserMessage{IdNoBandLimits});

    for (int channel = 1; channel <= ChannelCount; ++channel) {
        exchange.writeChannel(channel, plan.channels[static_cast<std::size_t>(channel - 1)]);
        progress(channel);
    }

    try {
        // A failure on any channel has already ended the write by now, so the settings go out only
        // after all channels were taken.
        exchange.writeRecord(settingsWriteFrame(plan.settings), TransferStep::Settings);
    } catch (const TransferFailure&) {
        // The gauge reaches its end whether the settings were taken or not.
        progress(ProgressMaximum);
        // Rethrown as is, so the caller sees the settings failure itself.
        throw;
    }
    progress(ProgressMaximum);

    // Sent after the gauge is full; a failure here still propagates to the caller.
    if (plan.password)
        exchange.writeRecord(passwordWriteFrame(*plan.password), TransferStep::Password);
}

}  // namespace kd72
