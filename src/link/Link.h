#pragma once

#include <atomic>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/UserMessage.h"
#include "link/Clock.h"
#include "link/PortSetup.h"
#include "link/SerialLine.h"

namespace kd72 {

// Why a wait on the link was cut short.
class LinkInterrupted : public std::runtime_error {
public:
    enum class Cause { Cancelled, DeviceFailed };
    LinkInterrupted(Cause cause, UserMessage reason)
        : std::runtime_error("link interrupted"), cause(cause), reason(std::move(reason))
    {
    }
    Cause cause;
    UserMessage reason;  // what happened to the device; nothing for a cancel
};

// One framed exchange at a time with the radio: send a command, collect the
// reply in `ReplyHex` while waiting. Waits block on the port, never spin.
class Link {
public:
    // Only the cable mode and the pace of `setup` matter here.
    Link(SerialLine& port, Clock& clock, PortSetup setup);

    const std::string& ReplyHex() const { return replyHex_; }
    int EchoSkip() const { return echoSkip_; }

    // The receive handler: appends the bytes as hex and, with a single-head
    // cable, drops the echo of our frame once more than the echo has arrived.
    void receive(std::span<const std::uint8_t> bytes);

    // Sends the command with its check byte and waits `ms` for the reply.
    // Throws LinkInterrupted on cancel or device failure.
    void SendAndWait(std::string_view hex, int ms);
    // Waits `ms` while collecting bytes; in fast mode only until a complete
    // reply has arrived. Throws LinkInterrupted.
    void SysDelay(int ms);

    // Close, 150 ms, open, 150 ms: a clean start for the radio.
    void resetPort();
    // Sends the end-of-link frame and waits for it; never throws, ignores a
    // cancel, so a cancelled transfer still releases the radio.
    void endOfLink() noexcept;

    // Thread-safe: the current and every later wait of this transfer ends
    // with Cancelled.
    void cancel();
    // A new transfer: an earlier cancel no longer applies.
    void startTransfer();
    bool cancelled() const { return cancelled_; }

private:
    void pause(int ms);
    void discardPending();
    bool replyComplete() const;
    void awaitRestOfFrame(Micros deadline);
    void throwIfCancelled() const;
    [[noreturn]] void deviceFailed(UserMessage reason) const;

    SerialLine& port_;
    Clock& clock_;
    PortSetup setup_;
    std::string replyHex_;
    int echoSkip_ = 0;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace kd72
