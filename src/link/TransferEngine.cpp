#include "link/TransferEngine.h"

#include <exception>

#include "model/Workspace.h"
#include "link/BlockExchange.h"
#include "link/RadioRead.h"
#include "link/RadioWrite.h"
#include "base/MessageIds.h"

namespace kd72 {

TransferEngine::TransferEngine(SerialLine& port, Clock& clock, TransferSetup setup, ModelThread onModelThread,
                               ProgressReport onProgress)
    : link_(port, clock, setup.mode),
      setup_(std::move(setup)),
      onModelThread_(std::move(onModelThread)),
      onProgress_(std::move(onProgress))
{
}

template <class Body>
TransferResult TransferEngine::run(Body body)
{
    using Status = TransferResult::Status;
    BlockExchange exchange(link_);
    TransferResult result;
    onProgress_(0);
    try {
        exchange.enter(TransferStep::PortReset);
        link_.resetPort();
        exchange.handshake(setup_.accessCode);
        body(exchange);
    } catch (const LinkInterrupted& stop) {
        const bool cancelled = stop.cause == LinkInterrupted::Cause::Cancelled;
        result = {cancelled ? Status::Cancelled : Status::Failed, exchange.step(), exchange.channel(),
                  cancelled ? UserMessage{IdCancelled} : UserMessage{IdDeviceFailed, {stop.reason}}};
    } catch (const TransferFailure& failure) {
        result = {Status::Failed, exchange.step(), exchange.channel(), failure.reason};
    } catch (const std::exception& failure) {
        result = {Status::Failed, exchange.step(), exchange.channel(), {IdInternalError, {failure.what()}}};
    }
    link_.endOfLink();
    return result;
}

TransferResult TransferEngine::read(Workspace& ws)
{
    link_.startTransfer();
    return run([&](BlockExchange& exchange) { readRadio(exchange, ws, onModelThread_, onProgress_); });
}

TransferResult TransferEngine::write(const Workspace& ws, std::string firstChannelHex)
{
    link_.startTransfer();
    PlannedWrite planned;
    onModelThread_([&] { planned = planWrite(ws, firstChannelHex); });
    if (!planned.refused.empty()) {
        return {TransferResult::Status::Failed, TransferStep::Preparation, 0,
                {IdCannotBeWritten, {describeRefusal(planned.refused)}}};
    }
    return run([&](BlockExchange& exchange) { writeRadio(exchange, planned.plan, onProgress_); });
}

}  // namespace kd72
