#pragma once

#include <functional>

#include "base/UserMessage.h"

namespace kd72 {

// The step of a transfer, for telling the user where it ended.
enum class TransferStep {
    None,
    Preparation,   // checking the rows before a write: nothing was sent
    PortReset,
    Handshake,
    Acknowledge,
    BandLimits,
    Channel,
    Settings,
    Password,
};

struct TransferResult {
    enum class Status { Succeeded, Failed, Cancelled };

    Status status = Status::Succeeded;
    TransferStep step = TransferStep::None;
    int channel = 0;       // for TransferStep::Channel
    UserMessage reason;    // why it did not succeed

    bool succeeded() const { return status == Status::Succeeded; }
};

// "channel 50: no reply" and the like; nothing (id 0) for a success.
UserMessage describe(const TransferResult& result);

// Runs a step where the models live and returns when it is done; exceptions
// thrown by the step reach the caller. The command line just calls the step;
// the window hands it to its own thread.
using ModelThread = std::function<void(const std::function<void()>&)>;
// The progress count 0 to 203.
using ProgressReport = std::function<void(int)>;

inline constexpr int ProgressMaximum = 203;

}  // namespace kd72
