#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/UserMessage.h"

namespace kd72 {
struct Workspace;
}

namespace kd72::ui {

// The dialog's Tag: 1 reading, 2 writing.
enum class TransferKind { Read = 1, Write = 2 };
enum class TransferOutcome { Succeeded, Failed, Cancelled };

// What a running transfer is given. Both may be called from the worker thread.
struct TransferHooks {
    // Runs `step` on the window's thread and returns when it is done; every
    // change of the workspace goes through here.
    std::function<void(const std::function<void()>& step)> onModelThread;
    // The gauge's new value, 0 to 203.
    std::function<void(int value)> progress;
};

// The port a transfer is to use, from the Options menu and the settings file.
struct PortSetup {
    int port = 1;                // COM1 to COM4
    std::string device;          // the device behind that port
    bool singleHead = false;     // communication mode 12
    bool fast = false;           // waits end once the reply is complete
    std::string accessCode;      // the handshake's hex text
};

// What the window and the transfer dialog need of the radio link.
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
};

}  // namespace kd72::ui
