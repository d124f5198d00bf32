// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

#include "link/Clock.h"

namespace kd72 {

// Virtual time: sleeping moves the clock forward at once, so a whole transfer
// runs in a few milliseconds and every wait can be checked exactly.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Micros start = Micros{0}) : now_(start) {}

    Micros now() const override { return now_; }
    bool sleepUntil(Micros when) override;
    void interrupt() override { interrupted_ = true; }

private:
    Micros now_;
    std::atomic<bool> interrupted_ = false;
};

}  // namespace kd72
