// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "link/PortLock.h"
#include "link/SerialLine.h"

namespace kd72 {

// A serial device through termios: 9600 baud 8N1, raw, no flow control, DTR
// on and RTS off, opened exclusively (TIOCEXCL and flock) and locked by the
// UUCP convention while open. Waits with ppoll(); a pipe lets wake() end a wait from another thread.
class PosixSerialLine final : public SerialLine {
public:
    explicit PosixSerialLine(std::string device);
    ~PosixSerialLine() override;
    PosixSerialLine(const PosixSerialLine&) = delete;
    PosixSerialLine& operator=(const PosixSerialLine&) = delete;

    std::optional<UserMessage> open() override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    bool send(std::span<const std::uint8_t> bytes) override;
    Received receive(Micros timeout) override;
    void drain() override;
    void wake() override;

private:
    std::string device_;
    PortLock lock_;
    int fd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
};

// Whether `device` can be opened for a transfer now. nullopt when it can;
// otherwise a message naming the device and the system's reason: missing, not
// permitted (with the `dialout` hint) or held by another program.
std::optional<UserMessage> testPort(const std::string& device);

}  // namespace kd72
