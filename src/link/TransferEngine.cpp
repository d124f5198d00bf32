// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/TransferEngine.h"

#include <exception>

#include "base/MessageIds.h"
#include "link/BlockExchange.h"
#include "link/RadioRead.h"
#include "link/RadioVerify.h"
#include "link/RadioWrite.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Records where the exchange stood, its step and channel, when the transfer stopped, so the report
// can say where it ended.
TransferResult ended(TransferKind kind, TransferOutcome outcome, const BlockExchange& exchange, UserMessage reason)
{
    TransferResult result;
    result.kind = kind;
    result.outcome = outcome;
    result.step = exchange.step();
    result.channel = exchange.channel();
    result.reason = std::move(reason);
    return result;
}

}  // namespace

// link_ is declared before accessCode_, so it is built from `setup` before the access code is
// moved out of it.
TransferEngine::TransferEngine(SerialLine& port, Clock& clock, PortSetup setup, TransferHooks hooks)
    : link_(port, clock, setup),
      clock_(clock),
      accessCode_(std::move(setup.accessCode)),
      verify_(setup.verify),
      hooks_(std::move(hooks))
{
}

// Runs one link session: a body that returns leaves the default Succeeded result; each caught
// exception becomes a failed or cancelled result. Either way the end-of-link frame is sent and the
// time is measured from before the port reset.
template <class Body>
TransferResult TransferEngine::run(TransferKind kind, Body body)
{
    using enum TransferOutcome;
    BlockExchange exchange(link_);
    TransferResult result;
    result.kind = kind;
    const Micros start = clock_.now();
    // Progress restarts at 0 for every session, so the read-back after a write starts its count
    // again.
    hooks_.progress(0);
    try {
        // The step is entered before the reset, so a failure during the reset is reported at that
        // step.
        exchange.enter(TransferStep::PortReset);
        link_.resetPort();
        exchange.handshake(accessCode_);
        body(exchange);
    } catch (const LinkInterrupted& stop) {
        // A cancel reports IdCancelled; an interruption for any other cause is a failure carrying
        // the link's own reason.
        const bool cancelled = stop.cause == LinkInterrupted::Cause::Cancelled;
        result = ended(kind, cancelled ? Cancelled : Failed, exchange,
                       cancelled ? UserMessage{IdCancelled} : UserMessage{IdDeviceFailed, {stop.reason}});
    } catch (const TransferFailure& failure) {
        result = ended(kind, Failed, exchange, failure.reason);
    } catch (const std::exception& failure) {
        // Any other standard exception is reported as an internal error with its what() text, and
        // still reaches the end of link below.
        result = ended(kind, Failed, exchange, {IdInternalError, {failure.what()}});
    }
    link_.endOfLink();
    result.elapsed = clock_.now() - start;
    return result;
}

TransferResult TransferEngine::read(Workspace& ws)
{
    link_.startTransfer();
    Vocabulary words;
    // The vocabulary is copied on the model thread, so the worker reads its own copy while the
    // workspace may change.
    hooks_.onModelThread([&] { words = ws.words; });
    RadioReadout readout;
    TransferResult result = run(
        TransferKind::Read, [&](BlockExchange& exchange) { readout = readRadio(exchange, words, hooks_.progress); });
    if (result.succeeded()) {
        // Applied in one step on the model thread only after a full success; a failed or cancelled
        // read leaves the workspace as it was.
        hooks_.onModelThread([&] { applyReadout(ws, readout); });
        result.channelsInUse = readout.channelsInUse();
    }
    return result;
}

TransferResult TransferEngine::write(const Workspace& ws, std::string firstChannelHex)
{
    link_.startTransfer();
    PlannedWrite planned;
    // Planning reads the workspace, so it runs on the model thread. A refusal returns before any
    // port traffic, with step Preparation and no elapsed time.
    hooks_.onModelThread([&] { planned = planWrite(ws, firstChannelHex); });
    if (!planned.refused.empty()) {
        TransferResult refused;
        refused.kind = TransferKind::Write;
        refused.outcome = TransferOutcome::Failed;
        refused.step = TransferStep::Preparation;
        refused.reason = {IdCannotBeWritten, {describeRefusal(planned.refused)}};
        return refused;
    }
    TransferResult written =
        run(TransferKind::Write, [&](BlockExchange& exchange) { writeRadio(exchange, planned.plan, hooks_.progress); });
    // The read-back runs only after a successful write and only when `verify` was set up.
    if (!written.succeeded() || !verify_)
        return written;

    // A link session of its own, so what is read back is what the radio
    // kept after the end of link, not what it may still hold in passing.
    std::vector<RecordName> differing;
    TransferResult verified = run(TransferKind::Write, [&](BlockExchange& exchange) {
        differing = verifyRadio(exchange, planned.plan, hooks_.progress);
    });
    // The reported time covers the write and the read-back together.
    verified.elapsed += written.elapsed;
    // A failed read-back keeps its own reason and marks inVerify; a clean read-back that found,
    // say, 3 differing records becomes a failure with IdRecordsDiffer and the argument 3.
    if (!verified.succeeded()) {
        verified.inVerify = true;
    } else if (!differing.empty()) {
        verified.outcome = TransferOutcome::Failed;
        verified.inVerify = true;
        verified.reason = {IdRecordsDiffer, {static_cast<int>(differing.size())}};
        verified.differing = std::move(differing);
    } else {
        verified.verified = true;
    }
    return verified;
}

}  // namespace kd72
