// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/UserMessage.h"

namespace kd72 {

class ConversionError;
struct Workspace;

// What to tell the user when committing a frequency of `ws` failed: that no
// band with limits is in force and where to choose one, or which text is no
// number (with the program's historical English message for those who know
// it).
UserMessage conversionMessage(const ConversionError& error, const Workspace& ws);

}  // namespace kd72
