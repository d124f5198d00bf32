// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "WindowFixture.h"
#include "model/Workspace.h"
#include "ui/AboutDialog.h"
#include "ui/MainMenu.h"
#include "ui/PackTargets.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

class Language : public WindowFixture {
protected:
    // Packs are copied before the windows start, so the language menu can load them.
    void SetUp() override
    {
        WindowFixture::SetUp();
        copyShippedPacks();
        startWindows(backend);
    }

    // Looks a name up with the pack target helpers. "<missing>" makes an absent target fail with a
    // readable value instead of a crash.
    QString text(QWidget* window, const char* name)
    {
        QObject* target = findTarget(window, QString::fromLatin1(name));
        return target ? targetText(target) : QStringLiteral("<missing>");
    }

    FakeBackend backend;
};

TEST_F(Language, EnglishRelabelsAllFourWindowsAndTranslatesTheTable)
{
    // The table gets Chinese words and the timeout a non-default item, to check that words are
    // translated while option choices keep their index.
    ws().table.setCell(ColRxFreq, 2, "435.00000");
    ws().table.setCell(ColPower, 2, "高功率");
    ws().table.setCell(ColScanAdd, 2, "启用");
    ws().options.programSelect(OptionBox::TimeOut, 5);

    // Menu entry 1 selects language 2, as ws().language shows below; entry 0 is language 1.
    mainWindow().menu().language[1]->trigger();

    EXPECT_TRUE(mainWindow().menu().language[1]->isChecked());
    EXPECT_EQ(ws().language, 2);
    // The main, About, message and transfer windows are all checked for relabelling.
    EXPECT_EQ(text(&mainWindow(), "fefs1"), QStringLiteral("&File"));
    EXPECT_EQ(text(&mainWindow(), "A1"), QStringLiteral("&About..."));
    EXPECT_EQ(mainWindow().pages().tabText(0), QStringLiteral("Channels"));
    EXPECT_TRUE(
        mainWindow().findChild<QLabel*>("bsSkinStatusPanel1")->text().startsWith(QStringLiteral("     Orvanta")));
    EXPECT_EQ(text(&mainWindow(), "bsSkinNotebook4"), QStringLiteral("Band 1"));
    EXPECT_EQ(text(&windows->aboutDialog(), "TaboutForm"), QStringLiteral("About..."));
    EXPECT_EQ(text(&windows->messageDialog(), "bsSkinButton1"), QStringLiteral("OK"));
    EXPECT_EQ(text(&windows->transferDialog(), "bsSkinButton2"), QStringLiteral("Close"));

    // Table words are replaced by the pack's: power becomes the active word for high and scan add
    // becomes "ON". The timeout keeps item 5.
    EXPECT_EQ(ws().table.cell(ColPower, 2), ws().words.TextHigh);
    EXPECT_EQ(ws().table.cell(ColScanAdd, 2), "ON");
    EXPECT_EQ(ws().options.selected(OptionBox::TimeOut), 5);

    // Going back to the first language turns table words and labels back to Chinese.
    mainWindow().menu().language[0]->trigger();
    EXPECT_EQ(ws().table.cell(ColPower, 2), "高功率");
    EXPECT_EQ(text(&mainWindow(), "fefs1"), QString::fromUtf8("文件(&F)"));
}

TEST_F(Language, MissingPackTicksTheEntryButKeepsTheTexts)
{
    // Without the English pack, language 2 is still recorded and ticked, but every text stays
    // Chinese.
    QFile::remove(dir.filePath(QStringLiteral("english.dll")));
    mainWindow().menu().language[1]->trigger();
    EXPECT_EQ(ws().language, 2);
    EXPECT_EQ(text(&mainWindow(), "fefs1"), QString::fromUtf8("文件(&F)"));
}

TEST_F(Language, PackWordsThatWouldBreakFilesAreToldOncePerPack)
{
    QFile pack(dir.filePath(QStringLiteral("english.dll")));
    ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
    QByteArray texts = pack.readAll();
    pack.close();
    // Text 36 is given a "|". Saved channel lines use "|" between fields, as the save test's
    // "CH001 | 433.50000 |" shows.
    texts.replace("\n36\tHigh\n", "\n36\tHi|gh\n");
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pack.write(texts);
    pack.close();

    mainWindow().menu().language[1]->trigger();
    // Lets any queued warning be shown before the messages are counted.
    QCoreApplication::processEvents();
    // The word with the bar is not used: TextHigh is "High".
    EXPECT_EQ(ws().words.TextHigh, "High");
    ASSERT_EQ(errorsShown.size(), 1u);
    EXPECT_TRUE(errorsShown[0].startsWith(QStringLiteral("Language pack words not used|")));
    EXPECT_TRUE(errorsShown[0].contains(QStringLiteral("Language pack \"english.dll\", text 36 \"Hi|gh\" holds \"|\"")))
        << errorsShown[0].toStdString();

    // Switching away and back loads the same pack again, yet no second warning is added.
    mainWindow().menu().language[0]->trigger();
    mainWindow().menu().language[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(errorsShown.size(), 1u);
}

}  // namespace
}  // namespace kd72::ui::test
