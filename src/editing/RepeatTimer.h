// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kd72 {

// The repeating timer behind press-and-hold (Timer1). The window supplies a
// real one; tests a clock they advance by hand.
class RepeatTimer {
public:
    virtual ~RepeatTimer() = default;
    // (Re)starts the timer with `intervalMs` to the first expiry.
    virtual void start(int intervalMs) = 0;
    // Changes the interval of a running timer from its next expiry on.
    virtual void setInterval(int intervalMs) = 0;
    virtual void stop() = 0;
};

}  // namespace kd72
