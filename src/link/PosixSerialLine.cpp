// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PosixSerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

// The errno value is mapped to a message: permission errors, a busy device, and everything else,
// each carrying the system's own text for the error.
UserMessage openFailure(const std::string& device, int error)
{
    if (error == EACCES || error == EPERM)
        return {IdPortNotPermitted, {device, std::strerror(error)}};
    if (error == EBUSY)
        return {IdPortBusy, {device, std::strerror(error)}};
    return {IdPortSystemReason, {device, std::strerror(error)}};
}

// Sets raw 8-bit bytes with no parity and one stop bit at 9600 baud both ways, with no hardware or
// software flow control; CLOCAL makes the line ignore modem status.
bool configure(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With both set to 0, a read returns at once with whatever has arrived; the waiting is done by
    // ppoll in receive.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    // The cable draws its power from DTR; RTS stays low. A pseudo-terminal
    // has no modem lines, so failures here do not matter.
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &dtr);
    ioctl(fd, TIOCMBIC, &rts);
    // Drops anything queued before the setup, so the first reply holds only bytes that came after
    // it.
    tcflush(fd, TCIOFLUSH);
    return true;
}

timespec toTimespec(Micros timeout)
{
    // A negative timeout is clamped to zero, so ppoll only checks once. Example: 1 500 000 µs
    // becomes 1 s plus 500 000 000 ns.
    const auto us = std::max<long long>(timeout.count(), 0);
    return {static_cast<time_t>(us / 1'000'000), static_cast<long>(us % 1'000'000 * 1000)};
}

}  // namespace

PosixSerialLine::PosixSerialLine(std::string device) : device_(std::move(device)), lock_(device_)
{
    int fds[2];
    // The pipe lets wake() end a blocked receive from another thread; when pipe2 fails, both
    // wake() and receive check for a negative descriptor and skip the pipe.
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
}

PosixSerialLine::~PosixSerialLine()
{
    close();
    if (wakeRead_ >= 0)
        ::close(wakeRead_);
    if (wakeWrite_ >= 0)
        ::close(wakeWrite_);
}

std::optional<UserMessage> PosixSerialLine::open()
{
    if (fd_ >= 0)
        return std::nullopt;
    // The lock file is taken first, then the device is opened, set up and flocked; every failure
    // after the lock releases it, so a failed open leaves no lock behind.
    if (auto held = lock_.acquire())
        return held;
    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before release() and close() run, since either call may overwrite it.
        const int error = errno;
        lock_.release();
        return openFailure(device_, error);
    }
    if (ioctl(fd, TIOCEXCL) != 0 || !configure(fd)) {
        const int error = errno;
        ::close(fd);
        lock_.release();
        return UserMessage{IdNotSerialPort, {device_, std::strerror(error)}};
    }
    // Held while open: keeps out programs that know no lock files, and root,
    // whom TIOCEXCL does not stop.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        lock_.release();
        return UserMessage{IdPortBusy, {device_, std::strerror(error)}};
    }
    fd_ = fd;
    return std::nullopt;
}

void PosixSerialLine::close()
{
    if (fd_ < 0)
        return;
    // Exclusive mode is cleared before closing; closing the descriptor also drops its flock.
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    lock_.release();
}

bool PosixSerialLine::send(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    // Partial writes continue from where they stopped and EINTR retries; on EAGAIN the loop waits
    // up to one second for room, and a timeout, error or hangup gives false.
    while (fd_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd out{fd_, POLLOUT, 0};
            if (poll(&out, 1, 1000) <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
                return false;
            continue;
        }
        return false;
    }
    return fd_ >= 0;
}

Received PosixSerialLine::receive(Micros timeout)
{
    if (fd_ < 0)
        return {Received::Kind::Failed, {}, {IdPortNotOpen, {device_}}};
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const timespec wait = toTimespec(timeout);
    // Waits on the port and the wake pipe together; a signal that interrupts the wait is reported
    // as Woken, not as a failure.
    const int ready = ppoll(fds, wakeRead_ >= 0 ? 2 : 1, &wait, nullptr);
    if (ready < 0) {
        if (errno == EINTR)
            return {Received::Kind::Woken, {}, {}};
        return {Received::Kind::Failed, {}, {IdPortSystemReason, {device_, std::strerror(errno)}}};
    }
    if (ready == 0)
        return {Received::Kind::Timeout, {}, {}};
    // The wake pipe is checked before the port, so a cancel wins even when data is ready; those
    // bytes stay queued for the next call. Reading the pipe until it is empty keeps an old wake
    // from cutting short a later wait.
    if (fds[1].revents & POLLIN) {
        char drained[16];
        while (::read(wakeRead_, drained, sizeof drained) > 0) {}
        return {Received::Kind::Woken, {}, {}};
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
        std::uint8_t buffer[256];
        // At most 256 bytes are taken per call; any more are left for the next receive.
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0)
            return {Received::Kind::Data, Bytes(buffer, buffer + n), {}};
        // Readiness with nothing to read is reported as a timeout, so the caller simply loops.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return {Received::Kind::Timeout, {}, {}};
        // A 0-byte read or an error after POLLHUP: the device has gone.
        if (n == 0)
            return {Received::Kind::Failed, {}, {IdDeviceDisconnected, {device_}}};
        return {Received::Kind::Failed, {}, {IdPortSystemReason, {device_, std::strerror(errno)}}};
    }
    // The port reported an event other than those checked above, and the wake pipe had no data;
    // this too counts as a timeout.
    return {Received::Kind::Timeout, {}, {}};
}

void PosixSerialLine::drain()
{
    // Blocks until every written byte has left the port.
    if (fd_ >= 0)
        tcdrain(fd_);
}

void PosixSerialLine::wake()
{
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        // The result is ignored: when the pipe is full, a wake is already pending.
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &byte, 1);
    }
}

std::optional<UserMessage> testPort(const std::string& device)
{
    PosixSerialLine line(device);
    // Opening takes the lock and the exclusive access only briefly; close() releases both before
    // the result is returned.
    auto error = line.open();
    line.close();
    return error;
}

}  // namespace kd72
