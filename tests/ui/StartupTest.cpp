// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "WindowFixture.h"
#include "model/Workspace.h"
#include "ui/AboutDialog.h"
#include "ui/BandsPage.h"
#include "ui/MainMenu.h"
#include "ui/MainToolbar.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

class Startup : public WindowFixture {
protected:
    FakeBackend backend;
};

// ASSERT_TRUE here only returns from the helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST_F(Startup, FirstStartShowsDefaults)
{
    startWindows(backend);
    // The application name ends with a space, but the window title does not.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KD72 "));
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72"));
    EXPECT_EQ(mainWindow().size(), QSize(769, 596));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(mainWindow().minimumSize(), mainWindow().maximumSize());
    EXPECT_EQ(mainWindow().pages().currentIndex(), 0);
    EXPECT_EQ(mainWindow().pages().count(), 3);
    EXPECT_EQ(ws().edit.CurRow, 1);
    EXPECT_EQ(ws().edit.CurCol, 1);
    // Channel numbers are zero-padded to three digits, so row 7 reads "007".
    EXPECT_EQ(ws().table.cell(ColNumber, 7), "007");
    EXPECT_EQ(ws().table.cell(ColNumber, 199), "199");

    const MainMenu& menu = mainWindow().menu();
    EXPECT_TRUE(menu.port[0]->isChecked());
    EXPECT_TRUE(menu.dualHead->isChecked());
    EXPECT_TRUE(menu.skin[0]->isChecked());
    EXPECT_TRUE(menu.language[0]->isChecked());
    EXPECT_FALSE(menu.fastTransfer->isChecked());
    EXPECT_FALSE(menu.verifyAfterWrite->isChecked());
    // Every band list offers the radio's factory range, so channels can be typed at once.
    for (int i = 0; i < BandListCount; ++i) {
        // Each band list starts with one item, the factory range, already chosen.
        EXPECT_EQ(ws().bands.items(static_cast<BandList>(i)), std::vector<std::string>{"400-470MHz"});
        EXPECT_EQ(ws().bands.text(static_cast<BandList>(i)), "400-470MHz");
    }

    // The other three windows belong to the main window, which came first.
    EXPECT_EQ(windows->aboutDialog().parent(), &mainWindow());
    EXPECT_EQ(windows->transferDialog().parent(), &mainWindow());
    EXPECT_EQ(windows->messageDialog().parent(), &mainWindow());
}

TEST_F(Startup, MenusCarryTheirCaptionsAndSeparators)
{
    // Actions and menus are found by object name. A missing one stops the test at its ASSERT.
    startWindows(backend);
    // clang-format off
    const std::pair<const char*, const char*> items[] = {
        {"fsef1", "新建(&N)"},     {"rsgg1", "打开(&O)"},     {"segs1", "保存(&S)"},
        {"E1", "退出(&E)"},        {"gs1", "频率读出(&R)"},   {"N2", "频率写入(&W)"},
        {"N4", "信道编辑(&E)"},    {"N5", "功能选项(&Y)"},    {"T1", "其它功能(&T)"},
        {"COM11", "COM(&1)"},      {"COM41", "COM(&4)"},      {"N12", "单头通信"},
        {"N13", "双头通信"},       {"Chinese1", "中文"},      {"English1", "English"},
        {"Chinese2", "中文(繁體)"}, {"sk1", "蓝色一族"},       {"sk2", "钢板"},
        {"sk3", "咖啡"},           {"H2", "帮助(&H)..."},      {"A1", "关于(&A)..."},
        {"Undo1", "撤销(&U)"},     {"Redo1", "重做(&D)"},     {"CopyChannels1", "复制信道(&C)"},
        {"PasteChannels1", "粘贴信道(&V)"}, {"InsertChannel1", "插入空信道(&I)"},
        {"RemoveChannel1", "删除信道并上移(&M)"},
        {"ImportCsv1", "导入 CSV(&I)..."}, {"ExportCsv1", "导出 CSV(&X)..."},
        {"Print1", "打印(&P)..."},  {"ExportPdf1", "导出 PDF(&D)..."},
    };
    // clang-format on
    for (const auto& [name, caption] : items) {
        auto* action = mainWindow().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption)) << name;
    }
    // clang-format off
    const std::pair<const char*, const char*> menus[] = {
        {"fefs1", "文件(&F)"}, {"sgse1", "编辑(&P)"}, {"N7", "选项"},       {"H1", "帮助(&H)"},
        {"gsegs1", "通信端口(&C)"}, {"N11", "通信方式"}, {"Language1", "Language"}, {"S1", "皮肤(&S)"},
    };
    // clang-format on
    for (const auto& [name, title] : menus) {
        auto* menu = mainWindow().findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->title(), QString::fromUtf8(title)) << name;
    }
    // Separators: before Exit, around CSV import and export and before
    // printing; after undo and redo, after copy, paste, insert and remove, between the radio
    // and page commands, before "其它功能(&T)".
    auto kinds = [](QMenu* menu) {
        // Builds a string with x for each action and - for each separator. "xxx-xx-xx-x" reads as
        // New, Open, Save, then the CSV pair, the print pair, then Exit.
        QString shape;
        for (QAction* action : menu->actions())
            shape += action->isSeparator() ? QLatin1Char('-') : QLatin1Char('x');
        return shape;
    };
    EXPECT_EQ(kinds(mainWindow().findChild<QMenu*>("fefs1")), QStringLiteral("xxx-xx-xx-x"));
    // Undo and redo; copy, paste, insert and remove; read and write; channel and option pages;
    // then the other functions.
    EXPECT_EQ(kinds(mainWindow().findChild<QMenu*>("sgse1")), QStringLiteral("xx-xxxx-xx-xx-x"));
}

TEST_F(Startup, ToolbarHasFiveSquareButtonsAndStatusHasMakerLine)
{
    startWindows(backend);
    MainToolbar& bar = mainWindow().toolbar();
    for (QToolButton* button : {bar.newButton, bar.openButton, bar.saveButton, bar.readButton, bar.writeButton}) {
        // Every toolbar button is a 40 px square with an icon.
        EXPECT_EQ(button->size(), QSize(40, 40));
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(bar.readButton->text(), QString::fromUtf8("读频"));
    EXPECT_EQ(bar.writeButton->text(), QString::fromUtf8("写频"));
    auto* status = mainWindow().statusBar()->findChild<QLabel*>("bsSkinStatusPanel1");
    ASSERT_NE(status, nullptr);
    // The maker's line on the status bar begins with five spaces.
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("     ")));
}

TEST_F(Startup, PageCommandsOnlySelectThePage)
{
    startWindows(backend);
    // Options is page 1, bands page 2 and channels page 0.
    mainWindow().menu().showOptionsPage->trigger();
    EXPECT_EQ(mainWindow().pages().currentIndex(), 1);
    mainWindow().menu().showBandsPage->trigger();
    EXPECT_EQ(mainWindow().pages().currentIndex(), 2);
    mainWindow().menu().showChannelPage->trigger();
    EXPECT_EQ(mainWindow().pages().currentIndex(), 0);
}

TEST_F(Startup, SavedChoicesAreRestoredAndWrittenOnExit)
{
    // com is 1-based, so 3 checks port[2]. commode 12 is single-head and 13 dual-head. skin 2
    // checks skin[1]. lang=9 matches no entry, which leaves every language unchecked and
    // ws().language at 0. listnow=1 selects combo1 of band 1's receive list.
    writeFile(settingsPath(), "[open]\r\ncom=3\r\ncommode=12\r\nskin=2\r\nlang=9\r\n"
                              "[list1_rx]\r\nlistnow=1\r\nlistcount=2\r\ncombo0=400-470MHz\r\ncombo1=430-440MHz\r\n"
                              "[radio]\r\nfast=1\r\nverify=1\r\n");
    startWindows(backend);
    const MainMenu& menu = mainWindow().menu();
    EXPECT_TRUE(menu.port[2]->isChecked());
    EXPECT_TRUE(menu.singleHead->isChecked());
    EXPECT_TRUE(menu.skin[1]->isChecked());
    EXPECT_TRUE(menu.fastTransfer->isChecked());
    EXPECT_TRUE(menu.verifyAfterWrite->isChecked());
    for (QAction* language : menu.language)
        EXPECT_FALSE(language->isChecked());
    EXPECT_EQ(ws().language, 0);
    EXPECT_EQ(ws().bands.text(BandList::Band1Rx), "430-440MHz");
    // Restoring the lists leaves the built-in caption.
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72"));
    EXPECT_EQ(mainWindow().bandsPage().list(BandList::Band1Rx).currentText(), QStringLiteral("430-440MHz"));

    // Picking port[1] saves com 2, and dual-head saves commode 13. skin[2] saves skin 3, and
    // triggering the checked fast and verify entries turns both off.
    menu.port[1]->trigger();
    menu.dualHead->trigger();
    menu.skin[2]->trigger();
    menu.fastTransfer->trigger();
    menu.verifyAfterWrite->trigger();
    menu.quit->trigger();

    const Settings saved = readSettings(settingsPath().toStdString());
    EXPECT_EQ(saved.com, 2);
    EXPECT_EQ(saved.commode, 13);
    EXPECT_EQ(saved.skin, 3);
    EXPECT_FALSE(saved.fastTransfer);
    EXPECT_FALSE(saved.verifyAfterWrite);
    // The band list still has both items, with the second chosen, after the exit.
    EXPECT_EQ(saved.bands[0].items.size(), 2u);
    EXPECT_EQ(saved.bands[0].selected, 1);
}

TEST_F(Startup, AboutWindowHasItsPictureAndLines)
{
    startWindows(backend);
    QDialog* shown = nullptr;
    // The about window's layout is checked inside the hook while it is up as a modal.
    onModal = [&](QDialog& dialog) {
        shown = &dialog;
        return int(QDialog::Accepted);
    };
    mainWindow().menu().about->trigger();
    ASSERT_EQ(shown, &windows->aboutDialog());
    EXPECT_EQ(shown->size(), QSize(402, 242));
    auto* image = shown->findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pos(), QPoint(32, 40));
    EXPECT_EQ(image->pixmap().size(), QSize(48, 48));
    // All four text lines of the about window start at x = 144.
    for (const char* line : {"bsSkinStdLabel3", "bsSkinStdLabel4", "bsSkinStdLabel2", "bsSkinStdLabel1"})
        EXPECT_EQ(shown->findChild<QLabel*>(line)->x(), 144) << line;
}

}  // namespace
}  // namespace kd72::ui::test
