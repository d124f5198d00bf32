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
    const auto echo = static_cast<std::size_t>(echoSkip_);
    if (echoSkip_ != 0 && setup_.singleHead && replyHex_.size() > echo) {
        replyHex_.erase(0, echo);
        echoSkip_ = 0;
    }
}

void Link::SendAndWait(std::string_view hex, int ms)
{
    throwIfCancelled();
    const Bytes frame = HexToFrame(hex);
    echoSkip_ = static_cast<int>(frame.size() * 2);
    // Bytes that came late for the last request must not count for this one.
    discardPending();
    replyHex_.clear();
    if (!port_.send(frame))
        deviceFailed({IdPortRefusedData});
    SysDelay(ms);
}

void Link::SysDelay(int ms)
{
    const Micros deadline = clock_.now() + millis(ms);
    for (;;) {
        throwIfCancelled();
        const Micros left = deadline - clock_.now();
        if (left <= Micros{0})
            return;
        Received got = port_.receive(left);
        switch (got.kind) {
        case Received::Kind::Data:
            receive(got.bytes);
            if (setup_.fast && replyComplete())
                return;
            if (setup_.fast)
                awaitRestOfFrame(deadline);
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
    if (setup_.singleHead && echoSkip_ != 0)
        return;
    const auto missing = static_cast<Micros::rep>(bytesStillMissing(replyHex_));
    if (missing > 1)
        clock_.sleepUntil(std::min(deadline, clock_.now() + (missing - 1) * ByteTime9600));
}

bool Link::replyComplete() const
{
    if (setup_.singleHead && echoSkip_ != 0)
        return false;
    return isCompleteFrame(replyHex_);
}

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
