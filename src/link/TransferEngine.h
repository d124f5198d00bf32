// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "link/Clock.h"
#include "link/Link.h"
#include "link/PortSetup.h"
#include "link/SerialLine.h"
#include "link/TransferResult.h"

namespace kd72 {

struct Workspace;
class BlockExchange;

// Runs one read or write of the radio over an open port: port reset,
// handshake, the blocks, and the end-of-link frame whatever happened. May run
// on a worker thread: the workspace is only touched through the hooks'
// `onModelThread`, and cancel() may be called from any thread.
class TransferEngine {
public:
    TransferEngine(SerialLine& port, Clock& clock, PortSetup setup, TransferHooks hooks);

    // Changes the workspace only when the whole read has succeeded, and then
    // all of it at once (applyReadout).
    TransferResult read(Workspace& ws);
    // `firstChannelHex` as the transfer dialog computed it when it opened.
    // Refuses, sending nothing, when a row cannot be encoded. With `verify`
    // in the setup, a second link session reads back what was written.
    TransferResult write(const Workspace& ws, std::string firstChannelHex);

    void cancel() { link_.cancel(); }

private:
    template <class Body>
    TransferResult run(TransferKind kind, Body body);

    Link link_;
    Clock& clock_;
    std::string accessCode_;
    bool verify_;
    TransferHooks hooks_;
};

}  // namespace kd72
