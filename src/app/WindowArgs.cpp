// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowArgs.h"

#include <algorithm>

#include "base/MessageIds.h"

namespace kd72 {

bool asksForHelp(const std::vector<std::string>& args)
{
    if (args.size() > 1 && args[1] == "help")
        return true;
    // Starting at min(1, size) skips the program name and keeps an empty list from beginning past
    // its end.
    return std::any_of(args.begin() + std::min<std::size_t>(1, args.size()), args.end(),
                       [](const std::string& word) { return word == "--help" || word == "-h"; });
}

bool asksForVersion(const std::vector<std::string>& args) { return args.size() == 2 && args[1] == "--version"; }

std::variant<WindowArgs, UsageError> parseWindowArgs(const std::vector<std::string>& args)
{
    WindowArgs parsed;
    // Starts at 1 to skip the program's own name, so an empty list or the name alone gives the
    // defaults.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--simulated-radio") {
            parsed.simulatedRadio = true;
        } else if (word == "--quit-after-first-paint") {
            parsed.quitAfterFirstPaint = true;
        } else if (word == "--screenshots") {
            // --screenshots takes the next word as its folder, whatever that word is. With no word
            // left, the option itself is named in the error.
            if (++i == args.size())
                return UsageError{{IdUnknownOptionOrValue, {word}}};
            parsed.screenshotFolder = args[i];
        } else {
            return UsageError{{IdUnknownOption, {word}}};
        }
    }
    return parsed;
}

}  // namespace kd72
