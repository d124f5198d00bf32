// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "locale/UserGuide.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// An installation in a temporary prefix: bin/ for the program, share/kd72/guide/ for the pages.
class UserGuideTest : public testing::Test {
protected:
    // Checks which user guide page userGuidePath picks for a display language in a temporary
    // installation, where pages are named user-guide.<language>.html and sit under
    // share/kd72/guide or beside the program in bin/guide. SetUp makes the folders, addPage writes
    // a stub page and page gives the path a test expects back. The table test shows the order of
    // preference for each language, another shows that a page under bin wins over one under share,
    // and the last that with no page userGuidePath gives nullopt while expectedGuidePath still
    // names where it looked.
    void SetUp() override
    {
        fs::create_directories(prefix.path() / "bin");
        fs::create_directories(prefix.path() / "share" / "kd72" / "guide");
    }

    void addPage(const std::string& folder, const std::string& language) const
    {
        fs::create_directories(prefix.path() / folder / "guide");
        test::writeBytes(prefix.file(folder + "/guide/user-guide." + language + ".html"), "<html></html>");
    }
    std::string page(const std::string& folder, const std::string& language) const
    {
        return prefix.file(folder + "/guide/user-guide." + language + ".html");
    }
    std::string bin() const { return prefix.file("bin"); }

    TempFolder prefix;
};

// One row of the table: the display language, the page languages present and the page expected,
// empty when none should be found.
struct LanguageCase {
    int language;
    std::vector<std::string> pagesThere;
    std::string opened;
};

TEST_F(UserGuideTest, OpensThePageOfTheDisplayLanguageOrTheClosestThere)
{
    // Language 0 (no pack) shows the built-in Simplified Chinese texts.
    const LanguageCase cases[] = {
        {1, {"zh-CN", "en"}, "zh-CN"},
        {2, {"zh-CN", "en"}, "en"},
        {3, {"zh-CN", "en"}, "zh-CN"},
        {3, {"zh-TW", "zh-CN"}, "zh-TW"},
        {3, {"zh-CN", "en", "zh-TW"}, "zh-TW"},
        {3, {"en"}, "en"},
        {1, {"zh-TW", "zh-CN", "en"}, "zh-CN"},
        {1, {"zh-TW", "en"}, "en"},
        {2, {"zh-TW", "zh-CN", "en"}, "en"},
        {0, {"zh-CN", "en"}, "zh-CN"},
        {0, {"zh-TW", "zh-CN", "en"}, "zh-CN"},
        {1, {"en"}, "en"},
        {2, {"zh-CN"}, ""},
        {2, {"zh-TW"}, ""},
    };
    // Languages 0 and 1 prefer zh-CN and then en, 3 prefers zh-TW, then zh-CN, then en, and 2
    // takes only en, so the last two cases find nothing. The guide folder is emptied first so
    // pages of the previous case cannot be picked.
    for (const LanguageCase& c : cases) {
        fs::remove_all(prefix.path() / "share" / "kd72" / "guide");
        for (const std::string& language : c.pagesThere)
            addPage("share/kd72", language);
        const auto path = userGuidePath(bin(), c.language);
        // value_or("") turns nullopt into an empty string, so one comparison covers both the found
        // and the not-found cases.
        EXPECT_EQ(path.value_or(""), c.opened.empty() ? "" : page("share/kd72", c.opened))
            << "language " << c.language << ", " << c.pagesThere.size() << " pages";
    }
}

TEST_F(UserGuideTest, APageBesideTheProgramComesFirst)
{
    addPage("share/kd72", "en");
    addPage("bin", "en");
    EXPECT_EQ(userGuidePath(bin(), 2), page("bin", "en"));
}

TEST_F(UserGuideTest, NoPageAnywhereNamesWhereItWasLookedFor)
{
    EXPECT_EQ(userGuidePath(bin(), 2), std::nullopt);
    // With no page present, languages 2 and 3 are expected under share with their own page name.
    EXPECT_EQ(expectedGuidePath(bin(), 2), page("share/kd72", "en"));
    EXPECT_EQ(expectedGuidePath(bin(), 3), page("share/kd72", "zh-TW"));
    // With share gone, the expected place moves to the guide folder beside the program.
    fs::remove_all(prefix.path() / "share");
    EXPECT_EQ(expectedGuidePath(bin(), 1), page("bin", "zh-CN"));
}

}  // namespace
}  // namespace kd72
