// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "base/UserMessage.h"
#include "link/Clock.h"

namespace kd72 {

// What a transfer does: read the radio into the workspace, or write it.
enum class TransferKind { Read = 1, Write = 2 };

// The step of a transfer, for telling the user where it ended.
enum class TransferStep {
    None,
    Preparation,  // checking the rows before a write: nothing was sent
    PortReset,
    Handshake,
    Acknowledge,
    BandLimits,
    Channel,
    Settings,
    Password,
};

enum class TransferOutcome { Succeeded, Failed, Cancelled };

// A record of the radio: a channel, the settings or the password.
struct RecordName {
    TransferStep step = TransferStep::Channel;
    int channel = 0;  // for TransferStep::Channel

    bool operator==(const RecordName&) const = default;
};

struct TransferResult {
    TransferKind kind = TransferKind::Read;
    TransferOutcome outcome = TransferOutcome::Succeeded;
    TransferStep step = TransferStep::None;
    int channel = 0;                    // for TransferStep::Channel
    UserMessage reason;                 // why it did not succeed
    bool verified = false;              // a write read back and found as it was written
    bool inVerify = false;              // it ended while a write was being read back
    std::vector<RecordName> differing;  // the records that read back differently
    Micros elapsed{0};                  // from port reset to the last end of link
    int channelsInUse = 0;              // a read: channels the radio holds

    bool succeeded() const { return outcome == TransferOutcome::Succeeded; }
};

// "channel 50: no reply" and the like; nothing (id 0) for a success.
UserMessage describe(const TransferResult& result);
// "handshake", "channel 12", "settings" ...; nothing for TransferStep::None.
UserMessage describeStep(TransferStep step, int channel = 0);

// Runs a step where the models live and returns when it is done; exceptions
// thrown by the step reach the caller. The command line just calls the step;
// the window hands it to its own thread.
using ModelThread = std::function<void(const std::function<void()>&)>;
// The progress count 0 to 203.
using ProgressReport = std::function<void(int)>;

// What a running transfer is given; both may be called from the thread it runs on.
struct TransferHooks {
    ModelThread onModelThread;
    ProgressReport progress;
};

inline constexpr int ProgressMaximum = 203;

}  // namespace kd72
