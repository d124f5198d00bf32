// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kd72 {

// What `kd72 --help` prints: the window's options and the command verbs.
const char* programUsage();

}  // namespace kd72
