// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kd72 {

// Whether this user could open a port now, found without opening it (an
// open would raise the modem lines of a device another program may use).
struct PortAccess {
    enum class Kind { MayOpen, NotPermitted, Held, Missing };
    Kind kind = Kind::MayOpen;
    long holder = 0;  // Held: the process whose lock file names the port

    bool operator==(const PortAccess&) const = default;
};

PortAccess portAccess(const std::string& device);

}  // namespace kd72
