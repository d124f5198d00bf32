// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace kd72 {

struct Workspace;

// The 223 lines of the channel file of `ws` (UTF-8, without line ends).
std::vector<std::string> channelFileLines(const Workspace& ws);

}  // namespace kd72
