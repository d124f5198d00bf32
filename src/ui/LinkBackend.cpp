#include "ui/LinkBackend.h"

#include "link/FirstChannel.h"
#include "link/PosixSerialLine.h"
#include "link/SimulatedLine.h"
#include "link/SimulatedRadio.h"
#include "link/TransferEngine.h"

namespace kd72::ui {

LinkBackend::LinkBackend(LineFactory makeLine, PortTest test)
    : makeLine_(std::move(makeLine)), test_(std::move(test))
{
}

LinkBackend::~LinkBackend() { closePort(); }

std::optional<UserMessage> LinkBackend::testPort(const PortSetup& setup) { return test_(setup); }

std::optional<UserMessage> LinkBackend::openPort(const PortSetup& setup)
{
    closePort();
    setup_ = setup;
    line_ = makeLine_(setup, clock_);
    auto error = line_->open();
    if (error)
        line_.reset();
    return error;
}

void LinkBackend::closePort()
{
    if (line_)
        line_->close();
    line_.reset();
}

void LinkBackend::prepare(Workspace& ws) { firstChannelHex_ = FirstChannelHex(ws); }

TransferOutcome LinkBackend::run(TransferKind kind, Workspace& ws, const TransferHooks& hooks)
{
    if (!line_)
        return TransferOutcome::Failed;
    TransferSetup setup{{setup_.singleHead, setup_.fast}, setup_.accessCode};
    if (setup.accessCode.empty())
        setup.accessCode = std::string(DefaultAccessCode);
    TransferEngine engine(*line_, clock_, setup, hooks.onModelThread, hooks.progress);
    {
        const std::lock_guard lock(engineMutex_);
        engine_ = &engine;
    }
    const TransferResult result = kind == TransferKind::Read ? engine.read(ws) : engine.write(ws, firstChannelHex_);
    {
        const std::lock_guard lock(engineMutex_);
        engine_ = nullptr;
    }
    lastReason_ = describe(result);
    switch (result.status) {
    case TransferResult::Status::Succeeded:
        return TransferOutcome::Succeeded;
    case TransferResult::Status::Cancelled:
        return TransferOutcome::Cancelled;
    case TransferResult::Status::Failed:
        break;
    }
    return TransferOutcome::Failed;
}

// Only a transfer that is running can be cancelled: a request kept for later
// would cancel the next transfer the moment it starts.
void LinkBackend::cancel()
{
    const std::lock_guard lock(engineMutex_);
    if (engine_)
        engine_->cancel();
}

std::unique_ptr<LinkBackend> simulatedRadioBackend()
{
    auto radio = std::make_shared<SimulatedRadio>();
    auto makeLine = [radio](const PortSetup& setup, Clock& clock) -> std::unique_ptr<SerialLine> {
        return std::make_unique<SimulatedLine>(*radio, clock, WireOptions{setup.singleHead, ByteTime9600});
    };
    return std::make_unique<LinkBackend>(makeLine, [](const PortSetup&) { return std::nullopt; });
}

}  // namespace kd72::ui

namespace kd72::ui {

std::unique_ptr<LinkBackend> serialPortBackend()
{
    auto makeLine = [](const PortSetup& setup, Clock&) -> std::unique_ptr<SerialLine> {
        return std::make_unique<PosixSerialLine>(setup.device);
    };
    auto test = [](const PortSetup& setup) { return kd72::testPort(setup.device); };
    return std::make_unique<LinkBackend>(makeLine, test);
}

}  // namespace kd72::ui
