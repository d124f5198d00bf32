// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/FakeClock.h"

namespace kd72 {

bool FakeClock::sleepUntil(Micros when)
{
    // exchange clears the flag, so one interrupt cuts short only one sleep, and the time does not
    // advance.
    if (interrupted_.exchange(false))
        return false;
    // A time in the past leaves the clock where it is, so it never goes back.
    if (when > now_)
        now_ = when;
    return true;
}

}  // namespace kd72
