// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QLabel>

#include "WindowFixture.h"
#include "app/ProgramVersion.h"
#include "base/MessageIds.h"
#include "locale/MessageTexts.h"
#include "ui/AboutDialog.h"

namespace kd72::ui::test {
namespace {

// Help, run from a working folder of the test's own (where a Windows help
// file may or may not be), with the guide's pages beside the program or not.
class Help : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(workingFolder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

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
    QFile chm(workingFolder.filePath(QStringLiteral("nS5830.chm")));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    addGuidePage("zh-CN");
    startWindows(backend);
    mainWindow().showHelp();
    EXPECT_EQ(documentsOpened, std::vector<QString>{QFileInfo(chm).absoluteFilePath()});
    EXPECT_TRUE(errorsShown.empty());
}

TEST_F(Help, OtherwiseTheGuideInTheDisplayLanguage)
{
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
    EXPECT_EQ(documentsOpened, (std::vector<QString>{chinese, english, traditional, chinese}));
    EXPECT_TRUE(errorsShown.empty());
}

TEST_F(Help, AMissingGuideIsToldNotIgnored)
{
    startWindows(backend);
    mainWindow().showHelp();
    EXPECT_TRUE(documentsOpened.empty());
    ASSERT_EQ(errorsShown.size(), 1U);
    const std::string expected = dir.filePath(QStringLiteral("guide/user-guide.zh-CN.html")).toStdString();
    EXPECT_TRUE(errorsShown[0].endsWith(QString::fromStdString(MessageTexts().render({IdGuideMissing, {expected}}))))
        << errorsShown[0].toStdString();
}

TEST_F(Help, AGuideTheDesktopCannotShowIsTold)
{
    const QString page = addGuidePage("zh-CN");
    documentsOpen = false;
    startWindows(backend);
    mainWindow().showHelp();
    ASSERT_EQ(errorsShown.size(), 1U);
    EXPECT_TRUE(errorsShown[0].endsWith(
        QString::fromStdString(MessageTexts().render({IdGuideCannotOpen, {page.toStdString()}}))))
        << errorsShown[0].toStdString();
}

TEST_F(Help, AboutShowsTheVersionInTheDisplayLanguage)
{
    copyShippedPacks();
    startWindows(backend);
    auto* version = windows->aboutDialog().findChild<QLabel*>("AboutVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QString::fromUtf8("版本 ") + QLatin1String(programVersion()));
    mainWindow().selectLanguage(2);
    EXPECT_EQ(version->text(), QStringLiteral("Version ") + QLatin1String(programVersion()));
}

}  // namespace
}  // namespace kd72::ui::test
