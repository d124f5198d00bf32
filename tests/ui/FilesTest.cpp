// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "model/Workspace.h"
#include "ui/ChannelFileName.h"
#include "ui/MainMenu.h"

namespace kd72::ui::test {
namespace {

// The ".r40" extension is added only when the file name itself has none. A dot in a folder name
// such as "v1.2" does not count, while any typed extension, even ".txt", is kept.
TEST(ChannelFileName, AppendsExtensionOnlyWhenNoneTyped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/radio", "/tmp/radio.r40"},
        {"/tmp/radio.r40", "/tmp/radio.r40"},
        {"/tmp/radio.txt", "/tmp/radio.txt"},
        {"/tmp/v1.2/radio", "/tmp/v1.2/radio.r40"},
    };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(withChannelFileExtension(QString::fromUtf8(typed)), QString::fromUtf8(saved)) << typed;
}

// Files drives the open and save menu entries through the fixture's file dialog, whose answer is
// chosenFile.
class Files : public WindowFixture {
protected:
    // Chooses a file that is no channel file; returns how it is refused.
    UserMessage chooseNoChannelFile()
    {
        // The file carries the channel extension, so it is refused only for its first line, which
        // is not the expected header.
        chosenFile = dir.filePath(QStringLiteral("other.r40"));
        QFile file(chosenFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("NOT A CHANNEL FILE\r\n");
        return {IdFileLineProblem,
                {chosenFile.toStdString(), 1, UserMessage{IdNotChannelFile, {"KD72 MEMORY CHANNEL"}}}};
    }

    FakeBackend backend;
};

TEST_F(Files, SaveThenOpenRestoresTableAndSetsCaption)
{
    startWindows(backend);
    // The band chosen here reappears in the caption after the file is reopened below.
    ws().bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    ws().table.setRow(
        4, {"004", "435.01250", "禁用", "435.01250", "禁用", "高功率", "宽带", "启用", "禁用", "启用", "禁用"});
    // The name is typed without an extension; saving adds ".r40", as the next check confirms.
    chosenFile = dir.filePath(QStringLiteral("set-up"));
    mainWindow().menu().saveFile->trigger();
    ASSERT_TRUE(errorsShown.empty()) << errorsShown.front().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("set-up.r40"))));
    // dialogTitles records each file dialog as "title|filter".
    EXPECT_EQ(dialogTitles.back(), QString::fromUtf8("保存|RPK-840  文件 (*.r40)"));

    // The table is cleared before opening, so the restored row 4 can only come from the file.
    ws().table.clearChannels();
    chosenFile = dir.filePath(QStringLiteral("set-up.r40"));
    mainWindow().menu().openFile->trigger();
    EXPECT_EQ(dialogTitles.back(), QString::fromUtf8("打开|RPK-840  文件 (*.r40)"));
    EXPECT_EQ(ws().table.cell(ColRxFreq, 4), "435.01250");
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72    [400-470MHz]"));
}

TEST_F(Files, RefusedFileShowsTheFilesMessageAndChangesNothing)
{
    startWindows(backend);
    const UserMessage refusal = chooseNoChannelFile();
    ws().table.setCell(ColRxFreq, 4, "435.01250");
    mainWindow().menu().openFile->trigger();
    ASSERT_EQ(errorsShown.size(), 1u);
    // The expected text is rendered from the same UserMessage by a default MessageTexts, so the
    // test needn't repeat the wording. A file-error title is put in front.
    EXPECT_EQ(errorsShown[0], QString::fromUtf8("文件错误|") + QString::fromStdString(MessageTexts().render(refusal)));
    EXPECT_EQ(ws().table.cell(ColRxFreq, 4), "435.01250");
    // Nothing was loaded, so the caption stays without a band.
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72"));
}

TEST_F(Files, FileErrorsSpeakTheDisplayLanguage)
{
    // The English pack is copied before the windows start, so selectLanguage(2) can load it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KD72_SOURCE_DIR "/packs/english.dll"), dir.filePath("english.dll")));
    startWindows(backend);
    // The same refusal must now arrive fully in English, quoting the path, the line and the
    // header.
    mainWindow().selectLanguage(2);
    chooseNoChannelFile();
    const std::string path = chosenFile.toStdString();
    mainWindow().menu().openFile->trigger();
    ASSERT_EQ(errorsShown.size(), 1u);
    EXPECT_EQ(errorsShown[0], QString::fromStdString("File error|\"" + path +
                                                     "\", line 1: the first line is not \"KD72 MEMORY CHANNEL\"; "
                                                     "this is not a KD72 channel file."));
}

TEST_F(Files, CancelledDialogDoesNothing)
{
    startWindows(backend);
    // An empty chosenFile plays a cancelled dialog; neither save nor open may report an error or
    // change the caption.
    chosenFile.clear();
    mainWindow().menu().saveFile->trigger();
    mainWindow().menu().openFile->trigger();
    EXPECT_TRUE(errorsShown.empty());
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("KD72"));
}

}  // namespace
}  // namespace kd72::ui::test
