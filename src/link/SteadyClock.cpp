// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/SteadyClock.h"

namespace kd72 {

Micros SteadyClock::now() const
{
    // Counts from the steady clock's own epoch, so a value only means something as a difference
    // from another now().
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
}

bool SteadyClock::sleepUntil(Micros when)
{
    const std::chrono::steady_clock::time_point deadline{when};
    std::unique_lock lock(mutex_);
    // Returns at the deadline, or as soon as interrupt() has set the flag; the predicate also
    // absorbs spurious wake-ups.
    woken_.wait_until(lock, deadline, [this] { return interrupted_; });
    const bool interrupted = interrupted_;
    // Clearing the flag consumes the interrupt; one made before the sleep began still cuts the
    // next sleep short, and false reports that.
    interrupted_ = false;
    return !interrupted;
}

void SteadyClock::interrupt()
{
    {
        std::lock_guard lock(mutex_);
        interrupted_ = true;
    }
    woken_.notify_all();
}

}  // namespace kd72
