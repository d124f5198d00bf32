// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLineArgs.h"

namespace kd72 {

// How the window is started.
struct WindowArgs {
    bool simulatedRadio = false;
    std::optional<std::string> screenshotFolder{};  // draw the README's pictures there and end
    bool quitAfterFirstPaint = false;               // the start-up benchmark

    bool operator==(const WindowArgs&) const = default;
};

// "help" as the first word, or --help or -h anywhere, also after a verb.
bool asksForHelp(const std::vector<std::string>& args);

// --version alone.
bool asksForVersion(const std::vector<std::string>& args);

// args[0] is the program; everything after it must be a window option.
std::variant<WindowArgs, UsageError> parseWindowArgs(const std::vector<std::string>& args);

}  // namespace kd72
