// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kd72 {

// The program's version, "0.1": what `kd72 --version` prints and the about window shows.
const char* programVersion();

}  // namespace kd72
