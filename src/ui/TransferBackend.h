// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "base/UserMessage.h"
#include "link/PortSetup.h"
#include "link/SerialPortInfo.h"
#include "link/TransferResult.h"
#include "link/TransferSession.h"

namespace kd72 {
struct Workspace;
}

namespace kd72::ui {

// What the window and the transfer dialog need of the radio link: a
// TransferSession, or a stand-in for the window's tests.
class TransferBackend {
public:
    virtual ~TransferBackend() = default;

    // Whether the port can be opened; the reason when not.
    virtual std::optional<UserMessage> testPort(const PortSetup& setup) = 0;
    // Opens the port for the dialog; the reason when that fails.
    virtual std::optional<UserMessage> openPort(const PortSetup& setup) = 0;
    virtual void closePort() = 0;
    // The dialog is shown: computes the first channel inside the band in
    // force (switching to VFO when there is none). Runs on the window's thread.
    virtual void prepare(Workspace& ws) = 0;
    // The whole transfer, port reset to end of link. Runs on a worker thread.
    virtual TransferOutcome run(TransferKind kind, Workspace& ws, const TransferHooks& hooks) = 0;
    // Asks a running transfer to stop; safe from any thread.
    virtual void cancel() = 0;
    // How the last transfer ended; asked on the window's thread once it has.
    virtual TransferResult lastResult() const = 0;
    // The serial ports present now, for the port menu and its choice of device.
    virtual std::vector<SerialPortInfo> ports() const = 0;
    // Whether a simulated radio answers on every COM port, whatever device
    // the settings name for it.
    virtual bool simulatesRadio() const { return false; }
};

}  // namespace kd72::ui
