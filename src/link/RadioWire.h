// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <optional>
#include <span>

#include "link/Clock.h"
#include "link/Frame.h"
#include "link/SimulatedRadio.h"

namespace kd72 {

struct WireOptions {
    bool singleHead = false;  // one line for both ways: we hear our own bytes
    Micros byteTime{0};       // 0: bytes take no time on the line
};

// The programming cable with the simulated radio at its far end: times every
// byte on the line, both ways, and holds the bytes due to reach the program.
class RadioWire {
public:
    RadioWire(SimulatedRadio& radio, WireOptions options) : radio_(radio), options_(options) {}

    // The program wrote `bytes` at `now`.
    void fromPc(std::span<const std::uint8_t> bytes, Micros now);
    // When the next byte reaches the program, if one is on its way.
    std::optional<Micros> nextDelivery() const;
    // The bytes that have reached the program by `now`.
    Bytes takeDue(Micros now);
    // When the last byte the program wrote has left it.
    Micros sentBy() const { return toRadioFree_; }
    // The port was closed: what was on its way is lost.
    void dropInFlight() { toPc_.clear(); }

private:
    struct Due {
        Micros at;
        std::uint8_t byte;
    };
    void deliver(Micros at, std::uint8_t byte);

    SimulatedRadio& radio_;
    WireOptions options_;
    std::deque<Due> toPc_;
    Micros toRadioFree_{0};
    Micros toPcFree_{0};
};

}  // namespace kd72
