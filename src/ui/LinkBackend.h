#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "link/SerialLine.h"
#include "link/SteadyClock.h"
#include "ui/TransferBackend.h"

namespace kd72 {
class TransferEngine;
}

namespace kd72::ui {

// The transfer backend on the radio link: a serial line per opening of the
// dialog, a transfer engine per start, on the machine's clock.
class LinkBackend final : public TransferBackend {
public:
    // Makes the line for a port; `test` tells why a port cannot be opened.
    using LineFactory = std::function<std::unique_ptr<SerialLine>(const PortSetup& setup, Clock& clock)>;
    using PortTest = std::function<std::optional<UserMessage>(const PortSetup& setup)>;

    LinkBackend(LineFactory makeLine, PortTest test);
    ~LinkBackend() override;

    std::optional<UserMessage> testPort(const PortSetup& setup) override;
    std::optional<UserMessage> openPort(const PortSetup& setup) override;
    void closePort() override;
    void prepare(Workspace& ws) override;
    TransferOutcome run(TransferKind kind, Workspace& ws, const TransferHooks& hooks) override;
    void cancel() override;

    // Why the last transfer did not succeed, for the curious.
    const UserMessage& lastReason() const { return lastReason_; }

private:
    LineFactory makeLine_;
    PortTest test_;
    SteadyClock clock_;
    PortSetup setup_;
    std::unique_ptr<SerialLine> line_;
    std::string firstChannelHex_ = "FF";
    UserMessage lastReason_;
    std::mutex engineMutex_;  // guards engine_ between the two threads
    TransferEngine* engine_ = nullptr;
};

// Every COM port answered by the one built-in simulated radio, which keeps
// what was written into it for as long as the program runs.
std::unique_ptr<LinkBackend> simulatedRadioBackend();
// The serial devices the settings file names for COM1 to COM4.
std::unique_ptr<LinkBackend> serialPortBackend();

}  // namespace kd72::ui
