// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/UserMessage.h"

namespace kd72 {

// The value of an environment variable, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Why the window cannot open here, told before any toolkit starts (which
// would abort without a display): nullopt when QT_QPA_PLATFORM names a
// platform that needs no display, or the display the platform needs is
// named.
std::optional<UserMessage> missingDisplay(const EnvironmentLookup& environment);

// The display the window would open on, for a message when it cannot be
// reached: DISPLAY, else WAYLAND_DISPLAY, else the platform's name.
std::string namedDisplay(const EnvironmentLookup& environment);

}  // namespace kd72
