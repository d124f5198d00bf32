// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "base/UserMessage.h"

namespace kd72 {

// The UUCP lock-file convention that serial programs honour: a file
// /run/lock/LCK..<device> holding the owner's PID. It is what tells us a port
// is in use when TIOCEXCL cannot (root ignores it). The file is named after
// the device itself, whatever link or other spelling of its path the user
// gave, so that every name of one device finds the same lock.
class PortLock {
public:
    explicit PortLock(std::string device, std::string lockDir = "/run/lock");
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // The PID of a live program holding the port (this one too, when another
    // of its ports has it), 0 when none does: a dead program's lock is stale.
    long holder() const;
    // Takes the lock: the lock file appears whole or not at all, and a lock
    // is taken over only once its program is found gone. Returns nullopt on
    // success (also when the lock directory is not writable: the lock is a
    // courtesy, not a permission), otherwise a message naming the device and
    // who holds it.
    std::optional<UserMessage> acquire();
    void release();

private:
    std::string lockPath() const;

    std::string device_;
    std::string lockDir_;
    std::string path_;  // the lock file taken, while held
    bool held_ = false;
};

// "LCK..ttyUSB0" for /dev/ttyUSB0, "LCK..pts_3" for /dev/pts/3.
std::string lockFileName(const std::string& device);

// The device a path names, its symbolic links followed; the path itself when
// it names nothing.
std::string deviceItself(const std::string& device);

}  // namespace kd72
