#include "link/TransferEngine.h"

#include <exception>

#include "base/MessageIds.h"
#include "link/BlockExchange.h"
#include "link/RadioRead.h"
#include "link/RadioWrite.h"
#include "model/Workspace.h"

namespace kd72 {

TransferEngine::TransferEngine(SerialLine& port, Clock& clock, PortSetup setup, TransferHooks hooks)
    : link_(port, clock, setup), accessCode_(std::move(setup.accessCode)), hooks_(std::move(hooks))
{
}

template <class Body>
TransferResult TransferEngine::run(Body body)
{
    using enum TransferOutcome;
    BlockExchange exchange(link_);
    TransferResult result;
    hooks_.progress(0);
    try {
        exchange.enter(TransferStep::PortReset);
        link_.resetPort();
        exchange.handshake(accessCode_);
        body(exchange);
    } catch (const LinkInterrupted& stop) {
        const bool cancelled = stop.cause == LinkInterrupted::Cause::Cancelled;
        result = {cancelled ? Cancelled : Failed, exchange.step(), exchange.channel(),
                  cancelled ? UserMessage{IdCancelled} : UserMessage{IdDeviceFailed, {stop.reason}}};
    } catch (const TransferFailure& failure) {
        result = {Failed, exchange.step(), exchange.channel(), failure.reason};
    } catch (const std::exception& failure) {
        result = {Failed, exchange.step(), exchange.channel(), {IdInternalError, {failure.what()}}};
    }
    link_.endOfLink();
    return result;
}

TransferResult TransferEngine::read(Workspace& ws)
{
    link_.startTransfer();
    return run([&](BlockExchange& exchange) { readRadio(exchange, ws, hooks_.onModelThread, hooks_.progress); });
}

TransferResult TransferEngine::write(const Workspace& ws, std::string firstChannelHex)
{
    link_.startTransfer();
    PlannedWrite planned;
    hooks_.onModelThread([&] { planned = planWrite(ws, firstChannelHex); });
    if (!planned.refused.empty()) {
        return {TransferOutcome::Failed,
                TransferStep::Preparation,
                0,
                {IdCannotBeWritten, {describeRefusal(planned.refused)}}};
    }
    return run([&](BlockExchange& exchange) { writeRadio(exchange, planned.plan, hooks_.progress); });
}

}  // namespace kd72
