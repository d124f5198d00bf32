// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/SimulatedLine.h"

#include "base/MessageIds.h"

namespace kd72 {

namespace {

// The result of every receive() after the cable is pulled.
Received failed() { return {Received::Kind::Failed, {}, {IdSimulatedCablePulled}}; }

}  // namespace

// Fails only once the cable is pulled; otherwise a closed line can be opened again.
std::optional<UserMessage> SimulatedLine::open()
{
    if (pulled_)
        return UserMessage{IdSimulatedCablePulled};
    open_ = true;
    return std::nullopt;
}

// Replies still on their way are dropped, so none reaches a later open.
void SimulatedLine::close()
{
    open_ = false;
    wire_.dropInFlight();
}

// Only bytes the line accepted are recorded in sent_.
bool SimulatedLine::send(std::span<const std::uint8_t> bytes)
{
    if (pulled_ || !open_)
        return false;
    sent_.insert(sent_.end(), bytes.begin(), bytes.end());
    wire_.fromPc(bytes, clock_.now());
    return true;
}

// Sleeps until the next byte if it comes before the deadline, else until the deadline; when
// sleepUntil returns false, wake() interrupted the wait.
Received SimulatedLine::receive(Micros timeout)
{
    if (pulled_ || !open_)
        return failed();
    const Micros deadline = clock_.now() + timeout;
    const std::optional<Micros> next = wire_.nextDelivery();
    const bool arrives = next && *next <= deadline;
    if (!clock_.sleepUntil(arrives ? *next : deadline))
        return {Received::Kind::Woken, {}, {}};
    // Checked again after the sleep, since the cable may be pulled from another thread while this
    // one waits.
    if (pulled_)
        return failed();
    if (!arrives)
        return {Received::Kind::Timeout, {}, {}};
    // Takes every byte due at the wake time, at least the one the wait was for.
    return {Received::Kind::Data, wire_.takeDue(clock_.now()), {}};
}

// Waits until the last byte the program wrote has reached the radio on the wire.
void SimulatedLine::drain() { clock_.sleepUntil(wire_.sentBy()); }

}  // namespace kd72
