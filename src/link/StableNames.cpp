// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/StableNames.h"

#include <filesystem>

namespace kd72 {

namespace fs = std::filesystem;

std::map<std::string, std::string> stableNames(const std::string& folder)
{
    std::map<std::string, std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        if (!it->is_symlink(linkError))
            continue;
        const fs::path device = fs::canonical(it->path(), linkError);
        if (linkError)
            continue;
        // Two links to one device (a rare adapter): the first by name, so the choice stays put.
        const std::string name = it->path().string();
        auto [at, added] = names.try_emplace(device.string(), name);
        if (!added && name < at->second)
            at->second = name;
    }
    return names;
}

}  // namespace kd72
