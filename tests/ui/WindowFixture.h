// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "ui/ConfirmDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/TransferBackend.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {

// A radio link under the test's control: the port test and the transfer's
// outcome are set beforehand; a transfer can be held until released.
class FakeBackend : public TransferBackend {
public:
    std::optional<UserMessage> portFailure;
    TransferOutcome outcome = TransferOutcome::Succeeded;
    TransferResult result;                      // what lastResult() reports, with the outcome and kind of the last run
    std::function<void(Workspace&)> modelStep;  // applied through onModelThread
    bool holdUntilReleased = false;

    int prepared = 0;
    int opened = 0;
    int closed = 0;
    std::atomic<int> cancels = 0;
    std::atomic<int> runs = 0;

    std::optional<UserMessage> testPort(const PortSetup& setup) override
    {
        lastSetup = setup;
        return portFailure;
    }
    std::optional<UserMessage> openPort(const PortSetup&) override
    {
        ++opened;
        return std::nullopt;
    }
    void closePort() override { ++closed; }
    void prepare(Workspace&) override { ++prepared; }
    TransferOutcome run(TransferKind kind, Workspace& ws, const TransferHooks& hooks) override
    {
        ++runs;
        result.kind = kind;
        result.outcome = outcome;
        hooks.progress(1);
        if (holdUntilReleased) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return released || cancels > 0; });
            if (cancels > 0) {
                result.outcome = TransferOutcome::Cancelled;
                return TransferOutcome::Cancelled;
            }
        }
        if (modelStep)
            hooks.onModelThread([&] { modelStep(ws); });
        hooks.progress(203);
        return outcome;
    }
    void cancel() override
    {
        ++cancels;
        released_.notify_all();
    }
    TransferResult lastResult() const override { return result; }
    std::vector<SerialPortInfo> ports() const override { return presentPorts; }
    bool simulatesRadio() const override { return simulated; }
    void release()
    {
        {
            const std::lock_guard lock(mutex_);
            released = true;
        }
        released_.notify_all();
    }

    PortSetup lastSetup;
    std::vector<SerialPortInfo> presentPorts;
    bool simulated = false;

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool released = false;
};

// The program's windows with a fake link, a settings folder of their own and
// modal steps that answer without a person.
class WindowFixture : public ::testing::Test {
protected:
    // What a modal dialog does when shown: by default the confirmation is
    // answered with `confirmAnswer` and every other dialog is closed at once.
    std::function<int(QDialog&)> onModal;
    int confirmAnswer = QDialog::Accepted;
    std::vector<QString> messagesShown;
    std::vector<QString> errorsShown;
    std::vector<QString> questionsAsked;  // "title|question"
    QString chosenFile;
    std::vector<QString> documentsOpened;  // what Help handed to the desktop
    bool documentsOpen = true;             // whether the desktop has a viewer for them
    // The answer to a question, as the index of a button. By default the
    // command goes on as if nobody had asked: unsaved changes are
    // discarded ("Save", "Don't save", "Cancel"), a file is replaced
    // ("Replace", "Cancel").
    std::function<int(const QString& question, const QStringList& buttons)> onQuestion =
        [](const QString&, const QStringList& buttons) { return buttons.size() == 3 ? 1 : 0; };

    void startWindows(TransferBackend& backend)
    {
        ModalSteps steps;
        steps.exec = [this](QDialog& dialog) {
            if (auto* message = qobject_cast<ConfirmDialog*>(&dialog)) {
                QString shown = message->windowTitle() + QStringLiteral("|") + message->message();
                for (const QString& line : message->details())
                    shown += QStringLiteral("\n") + line;
                messagesShown.push_back(shown);
                return confirmAnswer;
            }
            if (onModal)
                return onModal(dialog);
            return int(QDialog::Rejected);
        };
        steps.openFileName = [this](QWidget*, const QString& title, const QString& filter) {
            dialogTitles.push_back(title + QStringLiteral("|") + filter);
            return chosenFile;
        };
        steps.saveFileName = steps.openFileName;
        steps.showError = [this](QWidget*, const QString& title, const QString& message) {
            errorsShown.push_back(title + QStringLiteral("|") + message);
        };
        steps.ask = [this](QWidget*, const QString& title, const QString& question, const QStringList& buttons) {
            questionsAsked.push_back(title + QStringLiteral("|") + question);
            return onQuestion(question, buttons);
        };
        steps.openDocument = [this](const QString& path) {
            documentsOpened.push_back(path);
            return documentsOpen;
        };
        modalSteps = steps;
        windows = std::make_unique<ProgramWindows>(backend, dir.path(), steps);
        mainWindow().show();
    }

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The three language packs the program ships, beside the program.
    void copyShippedPacks()
    {
        for (const char* pack : {"Chinese.dll", "english.dll", "Taiwan.dll"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD72_SOURCE_DIR "/packs/") + QLatin1String(pack),
                                    dir.filePath(QLatin1String(pack))));
    }

    MainWindow& mainWindow() { return windows->mainWindow(); }
    Workspace& ws() { return windows->workspace(); }
    const NoticeTexts& notices() { return mainWindow().notices(); }
    QString settingsPath() const { return dir.filePath(QStringLiteral("myini.ini")); }

    QTemporaryDir dir;
    ModalSteps modalSteps;  // the steps the windows were given
    std::vector<QString> dialogTitles;
    std::unique_ptr<ProgramWindows> windows;
};

// Shows the transfer dialog, presses start, lets `whileRunning` act, waits
// for the end and closes the dialog again.
inline std::function<int(QDialog&)> runOneTransfer(std::function<void(TransferDialog&)> whileRunning = {})
{
    return [whileRunning](QDialog& dialog) {
        auto& transfer = static_cast<TransferDialog&>(dialog);
        transfer.show();
        QSignalSpy finished(&transfer, &TransferDialog::transferFinished);
        transfer.startButton().click();
        if (whileRunning)
            whileRunning(transfer);
        if (finished.isEmpty())
            finished.wait(60000);
        transfer.closeButton().click();
        return transfer.result();
    };
}

}  // namespace kd72::ui::test
