// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/UserMessage.h"
#include "link/Clock.h"
#include "link/PortSetup.h"
#include "link/SerialLine.h"
#include "link/TransferResult.h"

namespace kd72 {

struct Workspace;
class SimulatedRadio;
class TransferEngine;

// Everything between opening a port and closing it again, for the window's
// transfer dialog and for a command: the port is a serial device, or the
// simulated radio in this process; reads and writes run on it one at a time,
// each from port reset to end of link.
class TransferSession {
public:
    // With `radio`, it answers every port in this process; without, the ports
    // are the serial devices their setups name. Both must outlive the session.
    explicit TransferSession(Clock& clock, SimulatedRadio* radio = nullptr);
    ~TransferSession();
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;

    // Whether the port can be opened now; the reason when not.
    std::optional<UserMessage> testPort(const PortSetup& setup) const;
    // Opens the port, closing one still open; the reason when that fails.
    std::optional<UserMessage> open(const PortSetup& setup);
    void close();
    // Computes the first channel inside the band in force for the writes to
    // come (switching to VFO when there is none), as the dialog does whenever
    // it is shown. Runs where the models live.
    void prepare(Workspace& ws);
    // One read or write on the open port; fails at once when none is open.
    // The workspace is touched only through the hooks' `onModelThread`.
    TransferOutcome run(TransferKind kind, Workspace& ws, const TransferHooks& hooks);
    // Asks the running transfer to stop; safe from any thread. With none
    // running the request is dropped.
    void cancel();

    // How the last transfer ended, and why it did not succeed; the reason is
    // nothing (id 0) after a success.
    const TransferResult& lastResult() const { return lastResult_; }
    UserMessage lastReason() const { return describe(lastResult_); }

private:
    Clock& clock_;
    SimulatedRadio* radio_;
    PortSetup setup_;
    std::unique_ptr<SerialLine> line_;
    std::string firstChannelHex_ = "FF";
    TransferResult lastResult_;
    std::mutex engineMutex_;  // guards engine_ between the two threads
    TransferEngine* engine_ = nullptr;
};

}  // namespace kd72
