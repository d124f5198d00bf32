// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace kd72 {

// Flushes standard output and tells whether everything written to it
// arrived: nullopt when it did, otherwise the system's reason (a full disk,
// a closed pipe). A command's output that was lost is a failure of the
// command, not something to end with status 0 on.
std::optional<std::string> lostOutput();

}  // namespace kd72
