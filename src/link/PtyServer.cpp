// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "link/SteadyClock.h"

namespace kd72 {

namespace {

// The longest single wait in run(), so `stop` is looked at no later than 100 ms after it is set,
// even when no byte is due.
constexpr Micros StopCheck = std::chrono::milliseconds(100);

// Reads errno at once, so it must be called straight after the failing call, before anything else
// can change errno.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

PtyServer::PtyServer(SimulatedRadio& radio, WireOptions options, std::function<void(const RadioMemory&)> memoryWritten)
    : radio_(radio), wire_(radio, options), memoryWritten_(std::move(memoryWritten))
{
}

PtyServer::~PtyServer()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

// Returns at the first failing step; descriptors opened before that step stay in master_ and
// slave_, and the destructor closes them.
std::string PtyServer::open()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return systemError("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0)
        return systemError("unlockpt");
    const char* name = ptsname(master_);
    if (!name)
        return systemError("ptsname");
    path_ = name;
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return systemError(path_.c_str());
    // Raw from the start: a terminal's echo would look like a single-head cable.
    termios tio{};
    tcgetattr(slave_, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);
    // With the master non-blocking, a write the terminal cannot take at once fails with EAGAIN
    // rather than holding up the loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return {};
}

void PtyServer::run(const std::atomic<bool>& stop)
{
    SteadyClock clock;
    std::uint8_t buffer[512];
    while (!stop) {
        Micros wait = StopCheck;
        if (const auto next = wire_.nextDelivery())
            wait = std::clamp(*next - clock.now(), Micros{0}, StopCheck);
        pollfd in{master_, POLLIN, 0};
        // `wait` is in microseconds and at most 100000, so it is at most 1e8 nanoseconds, inside
        // tv_nsec's one-second range.
        const timespec timeout{0, static_cast<long>(wait.count() * 1000)};
        if (ppoll(&in, 1, &timeout, nullptr) > 0 && (in.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                wire_.fromPc(std::span(buffer, static_cast<std::size_t>(n)), clock.now());
        }
        // Taken after the read, so a reply falling due during this pass goes out in the same pass;
        // any write error other than EAGAIN ends run().
        const Bytes due = wire_.takeDue(clock.now());
        if (!due.empty() && ::write(master_, due.data(), due.size()) < 0 && errno != EAGAIN)
            return;
        // The flag is taken on every pass, so each finished write reaches the callback once, with
        // the memory as it then stands.
        if (radio_.takeFinishedWrite() && memoryWritten_)
            memoryWritten_(radio_.memory());
    }
}

}  // namespace kd72
