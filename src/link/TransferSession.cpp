// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/TransferSession.h"

#include "base/MessageIds.h"
#include "link/FirstChannel.h"
#include "link/PosixSerialLine.h"
#include "link/SimulatedLine.h"
#include "link/TransferEngine.h"

namespace kd72 {

// A null `radio` means every port opened is a real serial device.
TransferSession::TransferSession(Clock& clock, SimulatedRadio* radio) : clock_(clock), radio_(radio) {}

TransferSession::~TransferSession() { close(); }

std::optional<UserMessage> TransferSession::testPort(const PortSetup& setup) const
{
    // The simulated radio needs no device, so every port counts as available.
    if (radio_)
        return std::nullopt;
    return kd72::testPort(setup.device);
}

std::optional<UserMessage> TransferSession::open(const PortSetup& setup)
{
    // Any line still open is closed first, so a reopen never leaves two lines to one port.
    close();
    setup_ = setup;
    // The simulated radio's cable is the one the setup describes.
    if (radio_)
        line_ = std::make_unique<SimulatedLine>(*radio_, clock_, WireOptions{setup.singleHead, ByteTime9600});
    else
        line_ = std::make_unique<PosixSerialLine>(setup.device);
    auto error = line_->open();
    // A line that failed to open is dropped, so run() reports the port as not open instead of
    // using it.
    if (error)
        line_.reset();
    return error;
}

void TransferSession::close()
{
    if (line_)
        line_->close();
    line_.reset();
}

// Kept for the writes to come; until this is called, writes use "FF".
void TransferSession::prepare(Workspace& ws) { firstChannelHex_ = FirstChannelHex(ws); }

TransferOutcome TransferSession::run(TransferKind kind, Workspace& ws, const TransferHooks& hooks)
{
    // Without a port nothing is built; the result is reset first so no step or differing records
    // from an earlier transfer remain in it.
    if (!line_) {
        lastResult_ = {};
        lastResult_.kind = kind;
        lastResult_.outcome = TransferOutcome::Failed;
        lastResult_.reason = {IdPortNotOpen, {setup_.device}};
        return lastResult_.outcome;
    }
    // The engine lives only for this call; publishing it under the mutex lets cancel() from
    // another thread reach it only while it exists.
    TransferEngine engine(*line_, clock_, setup_, hooks);
    {
        const std::lock_guard lock(engineMutex_);
        engine_ = &engine;
    }
    TransferResult result = kind == TransferKind::Read ? engine.read(ws) : engine.write(ws, firstChannelHex_);
    {
        const std::lock_guard lock(engineMutex_);
        // Cleared under the lock before the engine goes out of scope, so a cancel() arriving now
        // finds nothing instead of a destroyed engine.
        engine_ = nullptr;
    }
    lastResult_ = std::move(result);
    return lastResult_.outcome;
}

// Only a transfer that is running can be cancelled: a request kept for later
// would cancel the next transfer the moment it starts.
void TransferSession::cancel()
{
    // The lock is held through the cancel call, so run() cannot clear and destroy the engine while
    // it is being cancelled.
    const std::lock_guard lock(engineMutex_);
    if (engine_)
        engine_->cancel();
}

}  // namespace kd72
