// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace kd72 {

// Where the program finds what ships with it (language packs, the user
// guide): beside itself first, as in the build folder or a copied folder,
// then in share/kd72 beside the bin folder of an installation.
std::vector<std::string> dataFolders(const std::string& programDir);

// Whether the program runs from an installation (a share/kd72 beside its bin
// folder). An installed program keeps nothing beside itself.
bool isInstalled(const std::string& programDir);

}  // namespace kd72
