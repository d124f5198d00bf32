// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "WindowFixture.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"
#include "ui/ChannelGrid.h"
#include "ui/MainMenu.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {

// The main window in front, used with the mouse and the keys.
class EditingFixture : public WindowFixture {
protected:
    void startEditing()
    {
        startWindows(backend);
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        grid = mainWindow().findChild<ChannelGrid*>("StringAlignGrid1");
        frequency = mainWindow().findChild<QLineEdit*>("bsSkinEdit1");
        ASSERT_TRUE(grid && frequency);
        settle();
    }

    // Lets the window finish what it does after each event: the changes
    // become undo steps, caption and status follow.
    static void settle() { QCoreApplication::processEvents(); }

    void click(int col, int row)
    {
        // Back in front after a dialog, as when the user clicks into it.
        if (!mainWindow().isActiveWindow()) {
            mainWindow().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        }
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(col, row).center());
        settle();
    }
    void clickNumber(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->cellRect(ColNumber, row).center());
        settle();
    }
    // Types into the frequency cell (col, row) as a user does: a click on
    // it, the digits into the grid and the editor, Enter when asked.
    void typeFrequency(int col, int row, const QString& keys, bool enter = true)
    {
        click(col, row);
        for (const QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target ? target : grid, c.toLatin1());
        }
        if (enter)
            QTest::keyClick(frequency, Qt::Key_Return);
        settle();
    }
    void putChannel(int row, const std::string& frequencyText)
    {
        ws().table.setRow(row, newChannel(frequencyText, ws().words));
        settle();
    }
    void trigger(QAction* action)
    {
        action->trigger();
        settle();
    }

    // Every transfer dialog shown runs its transfer to the end and closes.
    void runTransfers()
    {
        onModal = [](QDialog& dialog) {
            auto& transfer = static_cast<TransferDialog&>(dialog);
            QSignalSpy finished(&transfer, &TransferDialog::transferFinished);
            transfer.show();
            transfer.startButton().click();
            if (finished.isEmpty())
                finished.wait(60000);
            transfer.closeButton().click();
            return transfer.result();
        };
    }

    QString caption() { return mainWindow().windowTitle(); }
    QString statusLine() { return mainWindow().statusBar()->findChild<QLabel*>("StatusLine")->toolTip(); }
    QString channelLine() { return mainWindow().statusBar()->findChild<QLabel*>("CurrentChannel")->text().trimmed(); }
    std::string cell(int col, int row) { return ws().table.cell(col, row); }
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeBackend backend;
    ChannelGrid* grid = nullptr;
    QLineEdit* frequency = nullptr;
};

}  // namespace kd72::ui::test
