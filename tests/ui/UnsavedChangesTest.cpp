// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditingFixture.h"
#include "base/MessageIds.h"
#include "locale/PackIds.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

// These values are the button indices in the order 保存, 不保存, 取消 that the question offers.
// onQuestion returns them as its answer.
enum Answer { Save = 0, DontSave = 1, Cancel = 2 };

struct ActionCase {
    const char* name;
    // Starts the action; returns whether it went on (asked for confirmation,
    // showed its dialog, or closed the window).
    std::function<bool(class UnsavedChanges&)> run;
};

// The using-declarations make these members public, so the free lambdas in actions can reach them
// through the fixture.
class UnsavedChanges : public EditingFixture {
public:
    using EditingFixture::dialogTitles;
    using EditingFixture::mainWindow;
    using EditingFixture::messagesShown;
    int transfersShown = 0;

protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        startEditing();
        // Every modal dialog is rejected at once, so no transfer runs. qobject_cast yields nullptr
        // for other dialogs, which adds 0, and a transfer dialog adds 1.
        onModal = [this](QDialog& dialog) {
            transfersShown += qobject_cast<TransferDialog*>(&dialog) != nullptr;
            return int(QDialog::Rejected);
        };
        // Confirmations are declined.
        confirmAnswer = QDialog::Rejected;
        savedPath = dir.filePath(QStringLiteral("set-up.r40"));
    }

    // A change the user made: a typed channel.
    void editSomething() { typeFrequency(ColRxFreq, 5, QStringLiteral("435")); }

    QString savedPath;
};

// Each action can drop the unsaved changes. Each one judges for itself whether it went on.
const ActionCase actions[] = {
    {"New",
     [](UnsavedChanges& t) {
         t.mainWindow().menu().newTable->trigger();
         return !t.messagesShown.empty();  // the confirmation came
     }},
    {"Open",
     [](UnsavedChanges& t) {
         t.mainWindow().menu().openFile->trigger();
         // Open went on if a dialog titled 打开… was shown.
         return std::any_of(t.dialogTitles.begin(), t.dialogTitles.end(),
                            [](const QString& title) { return title.startsWith(QString::fromUtf8("打开")); });
     }},
    {"Read",
     [](UnsavedChanges& t) {
         t.mainWindow().menu().readRadio->trigger();
         // Read went on if exactly one transfer dialog was shown, which onModal rejected.
         return t.transfersShown == 1;
     }},
    {"Exit",
     [](UnsavedChanges& t) {
         t.mainWindow().menu().quit->trigger();
         return !t.mainWindow().isVisible();
     }},
    {"CloseWindow", [](UnsavedChanges& t) { return t.mainWindow().close(); }},
};

TEST_F(UnsavedChanges, TheCaptionShowsThemUntilSaved)
{
    EXPECT_EQ(caption(), QStringLiteral("KD72"));
    editSomething();
    EXPECT_EQ(caption(), QStringLiteral("*KD72"));
    chosenFile = savedPath;
    EXPECT_TRUE(mainWindow().saveFile());
    EXPECT_EQ(caption(), QStringLiteral("KD72"));
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());
}

TEST_F(UnsavedChanges, EachActionThatDropsThemAsksFirstAndHeedsTheAnswer)
{
    // Every action is run with every answer, on a window built from scratch each time.
    for (const ActionCase& action : actions) {
        for (Answer answer : {Save, DontSave, Cancel}) {
            SCOPED_TRACE(std::string(action.name) + " answered " + std::to_string(answer));
            // The windows are destroyed and the recorders, the saved file and the transfer count
            // are reset. startEditing then begins with no carried-over state.
            windows.reset();
            QFile::remove(savedPath);
            questionsAsked.clear();
            messagesShown.clear();
            dialogTitles.clear();
            transfersShown = 0;
            startEditing();
            editSomething();
            chosenFile = savedPath;
            onQuestion = [answer](const QString&, const QStringList& buttons) {
                EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("保存"), QString::fromUtf8("不保存"),
                                                QString::fromUtf8("取消")}));
                return int(answer);
            };

            const bool wentOn = action.run(*this);
            ASSERT_EQ(questionsAsked.size(), 1u);
            EXPECT_EQ(questionsAsked[0], QString::fromUtf8("确认|当前设置有尚未保存的修改。要先保存吗？"));
            // Only Cancel stops the action. Only Save writes the file, and the file then holds row
            // 5's line.
            EXPECT_EQ(wentOn, answer != Cancel);
            EXPECT_EQ(QFile::exists(savedPath), answer == Save);
            if (answer == Save) {
                EXPECT_TRUE(fileBytes(savedPath).contains("CH005 | 435.00000 |"));
            }
        }
    }
}

TEST_F(UnsavedChanges, NothingIsAskedWhenNothingChanged)
{
    for (const ActionCase& action : actions) {
        SCOPED_TRACE(action.name);
        windows.reset();
        questionsAsked.clear();
        messagesShown.clear();
        dialogTitles.clear();
        transfersShown = 0;
        startEditing();
        // No file is chosen. Open still counts as going on because its dialog was shown.
        chosenFile.clear();
        EXPECT_TRUE(action.run(*this));
        EXPECT_TRUE(questionsAsked.empty());
    }
}

// Save is chosen, but the save dialog yields no file. The close is refused and the window stays.
TEST_F(UnsavedChanges, ASaveThatIsCancelledKeepsTheWindowOpen)
{
    editSomething();
    chosenFile.clear();  // the save dialog is cancelled
    onQuestion = [](const QString&, const QStringList&) { return int(Save); };
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
}

// Undoing the only change returns to the saved state, so the caption loses its "*".
TEST_F(UnsavedChanges, UndoingEveryChangeLeavesNothingToSave)
{
    typeFrequency(ColRxFreq, 5, QStringLiteral("435"));
    EXPECT_TRUE(mainWindow().hasUnsavedChanges());
    trigger(mainWindow().menu().undo);
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());
    EXPECT_EQ(caption(), QStringLiteral("KD72"));
}

TEST_F(UnsavedChanges, ASuccessfulReadOrWriteLeavesNothingToSave)
{
    // The read fills row 9 and leaves nothing to save. A write then also leaves nothing to save,
    // since the table matches the radio.
    backend.modelStep = [](Workspace& ws) { ws.table.setRow(9, newChannel("440.00000", ws.words)); };
    runTransfers();
    trigger(mainWindow().menu().readRadio);
    EXPECT_EQ(cell(ColRxFreq, 9), "440.00000");
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());

    editSomething();
    // Without a modelStep the write changes nothing in the workspace.
    backend.modelStep = nullptr;
    trigger(mainWindow().menu().writeRadio);
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());
    EXPECT_EQ(caption(), QStringLiteral("KD72"));

    // A failed transfer changes nothing about what is saved.
    editSomething();
    typeFrequency(ColRxFreq, 6, QStringLiteral("436"));
    EXPECT_EQ(cell(ColRxFreq, 6), "436.00000");
    EXPECT_TRUE(mainWindow().hasUnsavedChanges());
    // A failed write leaves the unsaved state as it was.
    backend.outcome = TransferOutcome::Failed;
    trigger(mainWindow().menu().writeRadio);
    EXPECT_TRUE(mainWindow().hasUnsavedChanges());
}

// Saving asks before it replaces a file that exists, unless it is the
// file the set-up came from or went to last.
TEST_F(UnsavedChanges, SaveAsksBeforeReplacingAnotherFile)
{
    const QString other = dir.filePath(QStringLiteral("other.r40"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me\r\n");
    }
    editSomething();
    // ".r40" is appended, so the question names other.r40. Answer 1 is 替换's neighbour 取消, and the
    // cleared chosenFile makes the reopened save dialog give nothing. The file keeps its bytes.
    chosenFile = dir.filePath(QStringLiteral("other"));  // ".r40" is added
    onQuestion = [this](const QString&, const QStringList& buttons) {
        EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("替换"), QString::fromUtf8("取消")}));
        chosenFile.clear();  // back in the save dialog, the user cancels
        return 1;
    };
    EXPECT_FALSE(mainWindow().saveFile());
    EXPECT_EQ(questionsAsked, std::vector<QString>{QString::fromUtf8("确认|“other.r40”已经存在。要替换它吗？")});
    EXPECT_EQ(fileBytes(other), QByteArray("keep me\r\n"));

    chosenFile = other;
    // Answer 0 is 替换. The file is replaced with the saved set-up.
    onQuestion = [](const QString&, const QStringList&) { return 0; };
    EXPECT_TRUE(mainWindow().saveFile());
    EXPECT_TRUE(fileBytes(other).startsWith("KD72 MEMORY CHANNEL"));
    EXPECT_EQ(statusLine(), QString::fromUtf8("已保存“other.r40”"));

    // The file saved last is replaced without a question, and so is the file opened.
    questionsAsked.clear();
    editSomething();
    typeFrequency(ColRxFreq, 6, QStringLiteral("436"));
    // The file saved last is overwritten without asking. Opening it and saving again asks nothing
    // either.
    EXPECT_TRUE(mainWindow().saveFile());
    trigger(mainWindow().menu().openFile);
    EXPECT_EQ(statusLine(), QString::fromUtf8("已打开“other.r40”"));
    typeFrequency(ColRxFreq, 7, QStringLiteral("437"));
    EXPECT_TRUE(mainWindow().saveFile());
    EXPECT_TRUE(questionsAsked.empty());
}

}  // namespace
}  // namespace kd72::ui::test
