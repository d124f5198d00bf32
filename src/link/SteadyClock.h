// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <mutex>

#include "link/Clock.h"

namespace kd72 {

// The machine's monotonic clock; sleeps without spinning.
class SteadyClock final : public Clock {
public:
    Micros now() const override;
    bool sleepUntil(Micros when) override;
    void interrupt() override;

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool interrupted_ = false;
};

}  // namespace kd72
