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

    TransferResult read(Workspace& ws);
    // `firstChannelHex` as the transfer dialog computed it when it opened.
    // Refuses, sending nothing, when a row cannot be encoded.
    TransferResult write(const Workspace& ws, std::string firstChannelHex);

    void cancel() { link_.cancel(); }

private:
    template <class Body>
    TransferResult run(Body body);

    Link link_;
    std::string accessCode_;
    TransferHooks hooks_;
};

}  // namespace kd72
