// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace kd72 {

// Turns SIGINT, SIGTERM and SIGHUP (those the program was not started to
// ignore) into a call of `onSignal` on a thread of its own, so a transfer
// can be cancelled cleanly instead of the program dying with the radio in
// programming mode. Construct it before starting other threads.
class SignalWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    std::function<void()> onSignal_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> signalled_ = false;
    std::thread watcher_;
};

}  // namespace kd72
