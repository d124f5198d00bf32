#include "app/SignalWatch.h"

#include <signal.h>

#include <ctime>

namespace kd72 {

namespace {

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // A closed terminal ends the program as Ctrl-C does.
    sigaddset(&set, SIGHUP);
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
