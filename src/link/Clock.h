// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace kd72 {

using Micros = std::chrono::microseconds;

// Time for the link: real for a radio, virtual for tests.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since an arbitrary, fixed origin; never goes back.
    virtual Micros now() const = 0;
    // Waits until `when`. Returns false when interrupt() cut the wait short.
    virtual bool sleepUntil(Micros when) = 0;
    // Ends the current or the next sleep early; callable from any thread.
    virtual void interrupt() = 0;
};

}  // namespace kd72
