// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QLabel>

#include "WindowFixture.h"
#include "app/ProgramVersion.h"
#include "base/MessageIds.h"
#include "locale/LanguagePack.h"
#include "locale/MessageTexts.h"
#include "ui/AboutDialog.h"

namespace kd72::ui::test {
namespace {

// Help, run from a working folder of the test's own (where a Windows help
// file may or may not be), with the guide's pages beside the program or not.
class Help : public WindowFixture {
protected:
    // Each test runs with its own current folder, which is where a Windows help file may be
    // placed. The previous folder is saved so TearDown can return to it.
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(workingFolder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // Creates an empty guide page for a language tag under the fixture's dir and returns its path.
    // No content is needed, since the tests only check which path is handed on for opening.
    QString addGuidePage(const char* language)
    {
        QDir(dir.path()).mkpath(QStringLiteral("guide"));
        const QString page = dir.filePath(QStringLiteral("guide/user-guide.%1.html").arg(QLatin1String(language)));
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return page;
    }

    QTemporaryDir workingFolder;
    QString previous;
    FakeBackend backend;
};

TEST_F(Help, OpensTheWindowsHelpFileWhereItIs)
{
    // A .chm in the working folder is preferred even though a guide page also exists.
    QFile chm(workingFolder.filePath(QStringLiteral("nS5830.chm")));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    addGuidePage("zh-CN");
    startWindows(backend);
    mainWindow().showHelp();
    // The help file is handed on with its absolute path, and nothing else is opened.
    EXPECT_EQ(documentsOpened, std::vector<QString>{QFileInfo(chm).absoluteFilePath()});
    EXPECT_TRUE(errorsShown.empty());
}

TEST_F(Help, OtherwiseTheGuideInTheDisplayLanguage)
{
    // Packs are copied so that languages 2 and 3 can be selected.
    copyShippedPacks();
    const QString chinese = addGuidePage("zh-CN");
    const QString english = addGuidePage("en");
    const QString traditional = addGuidePage("zh-TW");
    startWindows(backend);
    mainWindow().showHelp();
    mainWindow().selectLanguage(2);
    mainWindow().showHelp();
    mainWindow().selectLanguage(3);
    mainWindow().showHelp();
    mainWindow().selectLanguage(1);
    mainWindow().showHelp();
    // Before any selection, and again for language 1, the zh-CN page is used; language 2 gives en
    // and language 3 gives zh-TW.
    EXPECT_EQ(documentsOpened, (std::vector<QString>{chinese, english, traditional, chinese}));
    EXPECT_TRUE(errorsShown.empty());
}

TEST_F(Help, AMissingGuideIsToldNotIgnored)
{
    // With no help file and no guide page, nothing is opened and one error is shown.
    startWindows(backend);
    mainWindow().showHelp();
    EXPECT_TRUE(documentsOpened.empty());
    ASSERT_EQ(errorsShown.size(), 1U);
    // The error must end with the missing-guide text naming the zh-CN page that was looked for.
    const std::string expected = dir.filePath(QStringLiteral("guide/user-guide.zh-CN.html")).toStdString();
    EXPECT_TRUE(errorsShown[0].endsWith(QString::fromStdString(MessageTexts().render({IdGuideMissing, {expected}}))))
        << errorsShown[0].toStdString();
}

TEST_F(Help, AGuideTheDesktopCannotShowIsTold)
{
    const QString page = addGuidePage("zh-CN");
    // documentsOpen set to false makes the fixture's desktop report that the page could not be
    // opened.
    documentsOpen = false;
    startWindows(backend);
    mainWindow().showHelp();
    ASSERT_EQ(errorsShown.size(), 1U);
    EXPECT_TRUE(errorsShown[0].endsWith(
        QString::fromStdString(MessageTexts().render({IdGuideCannotOpen, {page.toStdString()}}))))
        << errorsShown[0].toStdString();
}

TEST_F(Help, AboutShowsTheVersionAndTheLicenceInTheDisplayLanguage)
{
    struct Case {
        int language;
        const char* version;
        const char* licence;
    };
    const Case cases[] = {
        {1, "版本 ", "依据 GNU GPL 第 3 版或更高版本授权"},
        {2, "Version ", "Licensed under the GNU GPL, version 3 or later"},
        {3, "版本 ", "依據 GNU GPL 第 3 版或更新版本授權"},
    };
    // Packs are copied so every language in the cases can be shown.
    copyShippedPacks();
    startWindows(backend);
    auto* version = windows->aboutDialog().findChild<QLabel*>("AboutVersion");
    auto* licence = windows->aboutDialog().findChild<QLabel*>("AboutLicence");
    ASSERT_NE(version, nullptr);
    ASSERT_NE(licence, nullptr);
    for (const Case& c : cases) {
        mainWindow().selectLanguage(c.language);
        // The version label is the pack's prefix followed by programVersion().
        EXPECT_EQ(version->text(), QString::fromUtf8(c.version) + QLatin1String(programVersion()));
        EXPECT_EQ(licence->text(), QString::fromUtf8(c.licence)) << "language " << c.language;
    }
}

// Without a pack the About box says what the Chinese pack says: nothing in
// it may contradict the licence.
TEST_F(Help, AboutWithoutPacksShowsTheChinesePacksLines)
{
    startWindows(backend);
    // The Chinese pack is loaded straight from the source packs folder to compare against; the
    // windows here start without any copied pack.
    const auto chinese = LanguagePack::load(KD72_SOURCE_DIR "/packs", "Chinese");
    ASSERT_TRUE(chinese);
    // Text ids map to labels not in name order: id 5 goes to bsSkinStdLabel2 and id 6 to
    // bsSkinStdLabel1.
    const std::pair<int, const char*> lines[] = {
        {3, "bsSkinStdLabel3"}, {4, "bsSkinStdLabel4"}, {5, "bsSkinStdLabel2"}, {6, "bsSkinStdLabel1"}};
    for (const auto& [id, name] : lines) {
        auto* label = windows->aboutDialog().findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text().toStdString(), chinese->text(id)) << "text " << id;
    }
    // The licence line must match the Chinese pack's licence text as well.
    EXPECT_EQ(windows->aboutDialog().findChild<QLabel*>("AboutLicence")->text().toStdString(),
              chinese->text(IdAboutLicence));
}

}  // namespace
}  // namespace kd72::ui::test
