// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "base/UserMessage.h"

namespace kd72 {

// The UUCP lock-file convention that serial programs honour: a file
// /run/lock/LCK..<device> holding the owner's PID. It is what tells us a port
// is in use when TIOCEXCL cannot (root ignores it).
class PortLock {
public:
    explicit PortLock(std::string device, const std::string& lockDir = "/run/lock");
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // The PID of a live program holding the port (this one too, when another
    // of its ports has it), 0 when none does: a dead program's lock is stale.
    long holder() const;
    // Takes the lock. Returns nullopt on success (also when the lock directory
    // is not writable: the lock is a courtesy, not a permission), otherwise a
    // message naming the device and who holds it.
    std::optional<UserMessage> acquire();
    void release();

private:
    std::string device_;
    std::string path_;
    bool held_ = false;
};

// "LCK..ttyUSB0" for /dev/ttyUSB0, "LCK..pts_3" for /dev/pts/3.
std::string lockFileName(const std::string& device);

}  // namespace kd72
