// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgramVersion.h"

namespace kd72 {

// The build gives the project's version to this file alone, so a new version
// recompiles nothing else.
const char* programVersion() { return KD72_VERSION; }

}  // namespace kd72
