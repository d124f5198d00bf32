// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/UserGuide.h"

#include <filesystem>

#include "files/ProgramFolders.h"

namespace kd72 {

namespace fs = std::filesystem;

namespace {

// Builds folder/guide/user-guide.<code>.html without checking that it exists, so callers decide
// whether the file is really there.
fs::path guideFile(const std::string& folder, const std::string& languageCode)
{
    return fs::path(folder) / "guide" / ("user-guide." + languageCode + ".html");
}

}  // namespace

// Without a language the window shows its built-in Simplified Chinese texts.
std::vector<std::string> guideLanguages(int language)
{
    // Language 1, 0 and any other value fall to the default order, which gives zh-CN first and
    // then en; language 3 tries zh-TW, then zh-CN, then en.
    switch (language) {
    case 2:
        return {"en"};
    case 3:
        return {"zh-TW", "zh-CN", "en"};
    default:
        return {"zh-CN", "en"};
    }
}

std::optional<std::string> userGuidePath(const std::string& programDir, int language)
{
    // Languages form the outer loop, so a better language in a later folder beats a worse one in
    // the first: with language 3, a zh-TW guide in the second folder wins over a zh-CN guide
    // beside the program.
    for (const std::string& code : guideLanguages(language)) {
        for (const std::string& folder : dataFolders(programDir)) {
            // The error_code overloads keep filesystem errors from throwing, and a folder that
            // cannot be checked counts as having no guide.
            std::error_code ec;
            if (const fs::path file = guideFile(folder, code); fs::is_regular_file(file, ec))
                return fs::absolute(file, ec).lexically_normal().string();
        }
    }
    return std::nullopt;
}

std::string expectedGuidePath(const std::string& programDir, int language)
{
    // Takes the last folder dataFolders lists and the best language, which guideLanguages always
    // has; dataFolders must list at least one folder for back().
    return guideFile(dataFolders(programDir).back(), guideLanguages(language).front()).string();
}

}  // namespace kd72
