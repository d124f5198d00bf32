// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SignalWatch.h"

#include <signal.h>

#include <ctime>

namespace kd72 {

namespace {

// Ctrl-C, kill and a closed terminal; not one the program was started to
// ignore (nohup, a background job of a script).
sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&set, number);
    }
    return set;
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    watcher_ = std::thread([this, set] {
        // Wakes every 100 ms only to notice the end of the watch.
        const timespec tick{0, 100'000'000};
        while (!stop_) {
            if (sigtimedwait(&set, nullptr, &tick) > 0 && !signalled_.exchange(true))
                onSignal_();
        }
    });
}

SignalWatch::~SignalWatch()
{
    stop_ = true;
    watcher_.join();
}

}  // namespace kd72
