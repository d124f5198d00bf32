#pragma once

#include <functional>

#include "base/UserMessage.h"

namespace kd72 {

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

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Succeeded;
    TransferStep step = TransferStep::None;
    int channel = 0;     // for TransferStep::Channel
    UserMessage reason;  // why it did not succeed

    bool succeeded() const { return outcome == TransferOutcome::Succeeded; }
};

// "channel 50: no reply" and the like; nothing (id 0) for a success.
UserMessage describe(const TransferResult& result);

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
