// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "locale/LanguagePack.h"
#include "locale/MessageTexts.h"
#include "model/Workspace.h"
#include "table/GridLook.h"
#include "ui/AboutDialog.h"
#include "ui/ChannelGrid.h"
#include "ui/ChannelPage.h"
#include "ui/ConfirmDialog.h"
#include "ui/MainMenu.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

struct LanguageCase {
    int menuEntry;     // 0 中文, 1 English, 2 中文(繁體)
    int headerMargin;  // free pixels a header keeps inside its column
    const char* name;
};

// English headers keep 2 px on each side. The Chinese packs keep the users'
// "QT/DQT解码" headers, which fill their 73 px columns without being clipped.
const LanguageCase languages[] = {
    {0, 0, "SimplifiedChinese"},
    {1, 4, "English"},
    {2, 0, "TraditionalChinese"},
};

// Every window's texts in every language: nothing a user reads is cut off.
class TextsFit : public WindowFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        copyShippedPacks();
        startWindows(backend);
        mainWindow().menu().language[GetParam().menuEntry]->trigger();
    }

    // Every button and label of `window` shows its whole text.
    static void expectWholeTexts(QWidget& window)
    {
        window.show();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty())
                continue;
            // Toolbar buttons are 40 px squares by design; their caption has to fit under the icon.
            const int needed = qobject_cast<QToolButton*>(button)
                                   ? button->fontMetrics().horizontalAdvance(button->text())
                                   : button->sizeHint().width();
            EXPECT_LE(needed, button->width())
                << button->objectName().toStdString() << ": " << button->text().toStdString();
        }
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(room.width()), room.height())
                    << label->objectName().toStdString() << ": " << label->text().toStdString();
            else
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width())
                    << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
    }

    FakeBackend backend;
};

TEST_P(TextsFit, ChannelHeadersFitTheirColumns)
{
    for (int col = 0; col < ColumnCount; ++col) {
        const QString header = QString::fromStdString(ws().table.cell(col, 0));
        const int width = QFontMetrics(ChannelGrid::cellFont(col, 0)).horizontalAdvance(header);
        EXPECT_LE(width, GridLook::ColumnWidths[static_cast<std::size_t>(col)] - GetParam().headerMargin)
            << "column " << col << ": " << header.toStdString();
    }
}

TEST_P(TextsFit, MainWindowAndAboutShowTheirWholeTexts)
{
    expectWholeTexts(mainWindow());
    expectWholeTexts(windows->aboutDialog());
}

TEST_P(TextsFit, TransferDialogShowsItsWholeTextsWhileATransferRuns)
{
    backend.holdUntilReleased = true;
    onModal = [this](QDialog& dialog) {
        auto& transfer = static_cast<TransferDialog&>(dialog);
        QSignalSpy finished(&transfer, &TransferDialog::transferFinished);
        transfer.show();
        transfer.startButton().click();
        expectWholeTexts(transfer);
        backend.release();
        finished.wait(60000);
        transfer.closeButton().click();
        return transfer.result();
    };
    mainWindow().readRadio();
    EXPECT_EQ(backend.runs, 1);
}

TEST_P(TextsFit, EveryNoticeFitsTheConfirmationDialog)
{
    const NoticeTexts& notices = mainWindow().notices();
    for (const std::string& text : {notices.ConfirmText, notices.PortFailText, notices.TransferFailText}) {
        windows->messageDialog().setMessage(QString::fromStdString(notices.NoticeTitle), QString::fromStdString(text));
        expectWholeTexts(windows->messageDialog());
    }
}

TEST_P(TextsFit, CsvImportDialogShowsItsWholeTexts)
{
    ws().bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    chosenFile = dir.filePath(QStringLiteral("list.csv"));
    QFile list(chosenFile);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Location,Frequency\r\n1,435\r\n2,124\r\n");
    list.close();
    int shown = 0;
    onModal = [&shown](QDialog& dialog) {
        ++shown;
        expectWholeTexts(dialog);
        return int(QDialog::Rejected);
    };
    mainWindow().menu().importCsv->trigger();
    EXPECT_EQ(shown, 1);
}

// The longest status lines of an edit fit beside the maker's line and the
// current channel.
TEST_P(TextsFit, StatusLinesFitTheStatusBar)
{
    ws().edit.CurRow = ChannelCount;
    mainWindow().channelPage().showMarks();
    auto* line = mainWindow().findChild<QLabel*>("StatusLine");
    ASSERT_NE(line, nullptr);
    const MessageTexts& texts = mainWindow().messages();
    const UserMessage longest[] = {
        {IdMovedIntoBand, {"435.12345", "470.00000", "400-470MHz"}},
        {IdUndone, {UserMessage{IdEditChannels, {"100", "199"}}}},
        {IdCopied, {"100", "199"}},
    };
    for (const UserMessage& message : longest) {
        mainWindow().showStatus(QString::fromStdString(texts.render(message)));
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << line->text().toStdString();
    }
}

// A whole frequency text shows in the frequency editor, in every skin: the
// first digit stays in sight with the caret after the last.
TEST_P(TextsFit, FrequencyEditorShowsAWholeFrequency)
{
    auto* editor = mainWindow().findChild<QLineEdit*>("bsSkinEdit1");
    ASSERT_NE(editor, nullptr);
    for (QAction* skin : mainWindow().menu().skin) {
        skin->trigger();
        editor->show();
        for (const QString& text : {QStringLiteral("888.88888"), QStringLiteral("435.12500")}) {
            editor->setText(text);
            editor->end(false);
            // QLineEdit keeps 2 px inside each side and one for the caret.
            EXPECT_LE(editor->fontMetrics().horizontalAdvance(text) + 5, editor->width())
                << skin->text().toStdString() << ": " << text.toStdString();
            EXPECT_EQ(editor->cursorPositionAt(QPoint(3, editor->height() / 2)), 0)
                << skin->text().toStdString() << ": " << text.toStdString();
        }
    }
}

// The notices that end a transfer and the question before a write, with a
// list of details under them as the window shows them.
TEST_P(TextsFit, TransferNoticesFitTheConfirmationDialogWithTheirDetails)
{
    const auto pack = LanguagePack::load(dir.path().toStdString(), packNameAtStart(GetParam().menuEntry + 1));
    ASSERT_TRUE(pack);
    const MessageTexts texts(*pack);
    const QStringList details{QString::fromStdString(texts.render({IdStepChannel, {199}}))};
    const UserMessage headlines[] = {
        {IdReadFailedNothingChanged},
        {IdReadCancelledNothingChanged},
        {IdWriteFailed},
        {IdWriteCancelled},
        {IdWriteRefused},
        {IdVerifyFoundDifferences},
        {IdVerifyIncomplete},
        {IdOutOfBandQuestion, {"400-470MHz"}},
        {IdBandUnreadableQuestion, {"4OO-47OMHz"}},
        {IdWriteFailedUnchanged},
        {IdWriteCancelledUnchanged},
    };
    std::vector<std::string> shown{notices().PortFailText};
    for (const UserMessage& headline : headlines)
        shown.push_back(texts.render(headline));
    for (const std::string& text : shown) {
        windows->messageDialog().setMessage(QString::fromStdString(notices().NoticeTitle), QString::fromStdString(text),
                                            details, ConfirmDialog::Kind::Notice);
        expectWholeTexts(windows->messageDialog());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kd72::ui::test
