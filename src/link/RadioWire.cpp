// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/RadioWire.h"

#include <algorithm>

namespace kd72 {

// Bytes are queued in time order, and the line toward the program stays busy until `at`, so a
// later reply starts after this byte.
void RadioWire::deliver(Micros at, std::uint8_t byte)
{
    toPc_.push_back({at, byte});
    toPcFree_ = at;
    // A single-head cable is one line: nothing else can be sent meanwhile.
    if (options_.singleHead)
        toRadioFree_ = std::max(toRadioFree_, at);
}

void RadioWire::fromPc(std::span<const std::uint8_t> bytes, Micros now)
{
    for (std::uint8_t byte : bytes) {
        // Each byte leaves once the line is free and arrives one byteTime later: with byteTime
        // 1042 and now 0, three bytes arrive at 1042, 2084 and 3126.
        const Micros arrives = std::max(now, toRadioFree_) + options_.byteTime;
        toRadioFree_ = arrives;
        // On one line the program hears its own byte, at the moment it reaches the radio.
        if (options_.singleHead)
            deliver(arrives, byte);
        const std::optional<Answer> answer = radio_.receiveByte(byte);
        if (!answer)
            continue;
        // The answer starts after its delay and after any bytes still heading to the program; each
        // byte adds byteTime, and the stall lands before byte `stallBefore`. Arriving at 3126 with
        // delay 0, three bytes land at 4168, 5210 and 6252.
        Micros at = std::max(arrives + answer->delay, toPcFree_);
        for (std::size_t i = 0; i < answer->bytes.size(); ++i) {
            at += options_.byteTime + (i == answer->stallBefore ? answer->stall : Micros{0});
            deliver(at, answer->bytes[i]);
        }
    }
}

// The queue is kept in time order, so the front holds the earliest byte.
std::optional<Micros> RadioWire::nextDelivery() const
{
    if (toPc_.empty())
        return std::nullopt;
    return toPc_.front().at;
}

// Stops at the first byte not yet due; everything behind it is later still.
Bytes RadioWire::takeDue(Micros now)
{
    Bytes due;
    while (!toPc_.empty() && toPc_.front().at <= now) {
        due.push_back(toPc_.front().byte);
        toPc_.pop_front();
    }
    return due;
}

}  // namespace kd72
