// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PortAccess.h"

#include <unistd.h>

#include <cerrno>

#include "link/PortLock.h"

namespace kd72 {

PortAccess portAccess(const std::string& device)
{
    // A missing path or a path through a non-directory counts as Missing, and any other failure
    // counts as NotPermitted; the lock holder is looked up only once access passes.
    if (access(device.c_str(), R_OK | W_OK) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? PortAccess::Kind::Missing : PortAccess::Kind::NotPermitted};
    if (const long pid = PortLock(device).holder())
        return {PortAccess::Kind::Held, pid};
    return {};
}

}  // namespace kd72
