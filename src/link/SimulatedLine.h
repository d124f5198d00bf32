// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

#include "link/Clock.h"
#include "link/RadioWire.h"
#include "link/SerialLine.h"
#include "link/SimulatedRadio.h"

namespace kd72 {

// A serial port with the simulated radio on the other end, in this process.
// With a FakeClock a whole transfer runs in virtual time; with a SteadyClock
// it behaves like a real cable (the window's and `--port sim`'s radio).
class SimulatedLine final : public SerialLine {
public:
    SimulatedLine(SimulatedRadio& radio, Clock& clock, WireOptions options) : wire_(radio, options), clock_(clock) {}

    std::optional<UserMessage> open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool send(std::span<const std::uint8_t> bytes) override;
    Received receive(Micros timeout) override;
    void drain() override;
    void wake() override { clock_.interrupt(); }

    // From now on the device is gone, as when a USB cable is pulled.
    void pullCable() { pulled_ = true; }
    // Everything the program wrote, in order, since the line was made.
    const Bytes& sent() const { return sent_; }

private:
    RadioWire wire_;
    Clock& clock_;
    bool open_ = false;
    std::atomic<bool> pulled_ = false;
    Bytes sent_;
};

}  // namespace kd72
