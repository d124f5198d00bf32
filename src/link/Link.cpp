// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/Link.h"

#include <algorithm>

#include "base/MessageIds.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "link/ReplyTests.h"

namespace kd72 {

namespace {

constexpr int PortResetMs = 150;
constexpr int EndOfLinkMs = 70;

Micros millis(int ms) { return std::chrono::milliseconds(ms); }

}  // namespace

Link::Link(SerialLine& port, Clock& clock, PortSetup setup) : port_(port), clock_(clock), setup_(std::move(setup)) {}

void Link::receive(std::span<const std::uint8_t> bytes)
{
    replyHex_ += BytesToHex(bytes);
    if (echoPending())
        dropEcho();
    // Only the radio's bytes count: the line is not quiet because our own
    // frame has come back.
    if (!echoPending() && !replyHex_.empty())
        lastReplyByteAt_ = clock_.now();
}

// Counting characters is not enough: a byte that came late for the last
// request, in front of the echo, would shift it. Our own frame is looked for
// byte by byte instead; what came before it is dropped with it.
void Link::dropEcho()
{
    for (std::size_t at = 0; at + sentHex_.size() <= replyHex_.size(); at += 2) {
        if (replyHex_.compare(at, sentHex_.size(), sentHex_) == 0) {
            replyHex_.erase(0, at + sentHex_.size());
            echoSkip_ = 0;
            return;
        }
    }
}

void Link::SendAndWait(std::string_view hex, int ms)
{
    throwIfCancelled();
    const Bytes frame = HexToFrame(hex);
    sentHex_ = BytesToHex(frame);
    echoSkip_ = static_cast<int>(sentHex_.size());
    // Bytes that came late for the last request must not count for this one.
    discardPending();
    replyHex_.clear();
    lastReplyByteAt_.reset();
    const Micros sentAt = clock_.now();
    if (!port_.send(frame))
        deviceFailed({IdPortRefusedData});
    SysDelay(ms);
    // A reply judged while it is still on its way would be taken for a wrong
    // one, and its rest would spoil the repeat.
    if (!replyComplete())
        listen(sentAt + millis(LateReplyBoundMs), Ending::WhenCompleteOrQuiet);
}

void Link::SysDelay(int ms)
{
    listen(clock_.now() + millis(ms), setup_.fast ? Ending::WhenComplete : Ending::AtDeadline);
}

void Link::listen(Micros deadline, Ending ending)
{
    for (;;) {
        throwIfCancelled();
        if (ending != Ending::AtDeadline && replyComplete())
            return;
        Micros until = deadline;
        if (ending == Ending::WhenCompleteOrQuiet && lastReplyByteAt_)
            until = std::min(until, *lastReplyByteAt_ + millis(ReplyQuietMs));
        const Micros left = until - clock_.now();
        if (left <= Micros{0})
            return;
        Received got = port_.receive(left);
        switch (got.kind) {
        case Received::Kind::Data:
            receive(got.bytes);
            if (ending != Ending::AtDeadline && !replyComplete())
                awaitRestOfFrame(until);
            break;
        case Received::Kind::Failed:
            deviceFailed(got.error);
        case Received::Kind::Timeout:
        case Received::Kind::Woken:
            break;
        }
    }
}

void Link::resetPort()
{
    port_.close();
    pause(PortResetMs);
    if (auto error = port_.open())
        deviceFailed(std::move(*error));
    pause(PortResetMs);
}

void Link::pause(int ms)
{
    // A wake-up left over from an earlier cancel must not shorten the wait.
    const Micros deadline = clock_.now() + millis(ms);
    do {
        throwIfCancelled();
    } while (!clock_.sleepUntil(deadline) || clock_.now() < deadline);
}

void Link::endOfLink() noexcept
{
    if (!port_.isOpen())
        return;
    const Bytes frame = HexToFrame(EndOfLinkRequest);
    echoSkip_ = static_cast<int>(frame.size() * 2);
    replyHex_.clear();
    if (!port_.send(frame))
        return;
    if (setup_.fast) {
        port_.drain();
        return;
    }
    // Whatever the radio answers is of no interest; only the time matters.
    const Micros deadline = clock_.now() + millis(EndOfLinkMs);
    while (clock_.now() < deadline) {
        if (port_.receive(deadline - clock_.now()).kind == Received::Kind::Failed)
            return;
    }
}

void Link::startTransfer() { cancelled_ = false; }

void Link::cancel()
{
    cancelled_ = true;
    port_.wake();
    clock_.interrupt();
}

void Link::discardPending()
{
    if (!port_.isOpen())
        return;
    for (;;) {
        const Received got = port_.receive(Micros{0});
        if (got.kind == Received::Kind::Failed)
            deviceFailed(got.error);
        if (got.kind != Received::Kind::Data)
            return;
    }
}

void Link::awaitRestOfFrame(Micros deadline)
{
    // The rest cannot come faster than the line carries it: one wake-up for
    // it instead of one a byte.
    if (echoPending())
        return;
    const auto missing = static_cast<Micros::rep>(bytesStillMissing(replyHex_));
    if (missing > 1)
        clock_.sleepUntil(std::min(deadline, clock_.now() + (missing - 1) * ByteTime9600));
}

bool Link::replyComplete() const { return !echoPending() && isCompleteFrame(replyHex_); }

void Link::throwIfCancelled() const
{
    if (cancelled_)
        throw LinkInterrupted(LinkInterrupted::Cause::Cancelled, {});
}

void Link::deviceFailed(UserMessage reason) const
{
    throw LinkInterrupted(LinkInterrupted::Cause::DeviceFailed, std::move(reason));
}

}  // namespace kd72
