// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>

#include "link/PortFinder.h"
#include "link/SimulatedRadio.h"
#include "link/SteadyClock.h"
#include "link/TransferSession.h"
#include "ui/TransferBackend.h"

namespace kd72::ui {

// The transfer backend on the radio link: a transfer session on the
// machine's clock, on serial devices or on a simulated radio of its own.
class LinkBackend final : public TransferBackend {
public:
    explicit LinkBackend(std::optional<SimulatedRadio> radio);

    std::optional<UserMessage> testPort(const PortSetup& setup) override { return session_.testPort(setup); }
    std::optional<UserMessage> openPort(const PortSetup& setup) override { return session_.open(setup); }
    void closePort() override { session_.close(); }
    void prepare(Workspace& ws) override { session_.prepare(ws); }
    TransferOutcome run(TransferKind kind, Workspace& ws, const TransferHooks& hooks) override
    {
        return session_.run(kind, ws, hooks);
    }
    void cancel() override { session_.cancel(); }
    TransferResult lastResult() const override { return session_.lastResult(); }
    std::vector<SerialPortInfo> ports() const override { return finder_->ports(); }
    bool simulatesRadio() const override { return radio_.has_value(); }

private:
    std::unique_ptr<PortFinder> finder_ = systemPortFinder();
    SteadyClock clock_;
    std::optional<SimulatedRadio> radio_;
    TransferSession session_;
};

// Every COM port answered by the one built-in simulated radio, which keeps
// what was written into it for as long as the program runs.
std::unique_ptr<LinkBackend> simulatedRadioBackend();
// The serial devices the settings file names for COM1 to COM4.
std::unique_ptr<LinkBackend> serialPortBackend();

}  // namespace kd72::ui
