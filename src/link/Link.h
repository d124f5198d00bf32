// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <optional>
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

// A wait that found no complete reply goes on listening, at most until this
// long after the request went out: long enough for any USB adapter's or busy
// machine's stall, so a late reply is simply a reply and is not left on the
// line to spoil the next request.
inline constexpr int LateReplyBoundMs = 500;
// Once part of such a reply is in, this long without a byte ends the wait.
inline constexpr int ReplyQuietMs = 150;

// One framed exchange at a time with the radio: send a command, collect the
// reply in `ReplyHex` while waiting. Waits block on the port, never spin.
class Link {
public:
    // Only the cable mode and the pace of `setup` matter here.
    Link(SerialLine& port, Clock& clock, PortSetup setup);

    const std::string& ReplyHex() const { return replyHex_; }
    int EchoSkip() const { return echoSkip_; }

    // The receive handler: appends the bytes as hex and, with a single-head
    // cable, drops the echo of our frame as soon as its bytes are recognised,
    // together with any late bytes in front of it. An echo alone is no reply.
    void receive(std::span<const std::uint8_t> bytes);

    // Sends the command with its check byte and waits `ms` for the reply;
    // when that finds no complete reply, listens on (see LateReplyBoundMs).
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
    // How a wait for bytes ends, besides its deadline.
    enum class Ending { AtDeadline, WhenComplete, WhenCompleteOrQuiet };
    void listen(Micros deadline, Ending ending);
    void pause(int ms);
    void discardPending();
    void dropEcho();
    bool echoPending() const { return setup_.singleHead && echoSkip_ != 0; }
    bool replyComplete() const;
    void awaitRestOfFrame(Micros deadline);
    void throwIfCancelled() const;
    [[noreturn]] void deviceFailed(UserMessage reason) const;

    SerialLine& port_;
    Clock& clock_;
    PortSetup setup_;
    std::string replyHex_;
    std::string sentHex_;  // the frame just sent, as its echo comes back
    int echoSkip_ = 0;
    std::optional<Micros> lastReplyByteAt_;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace kd72
