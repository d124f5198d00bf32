// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kd72 {

// The user guide's pages, one per language, in the folder "guide" of a data
// folder (see dataFolders): user-guide.en.html and so on.

// The languages whose guide suits display language `language` (1 to 3, or 0
// for none), best first: the language's own, then the closest, English last.
std::vector<std::string> guideLanguages(int language);

// The guide to open for display language `language`: the best of
// guideLanguages that a data folder has, beside the program first; nullopt
// when no data folder has any.
std::optional<std::string> userGuidePath(const std::string& programDir, int language);

// Where the guide for `language` would be looked for first, for a message
// that it is missing.
std::string expectedGuidePath(const std::string& programDir, int language);

}  // namespace kd72
