// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramWindows.h"

#include <QCoreApplication>

#include "ui/AboutDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgramIcon.h"
#include "ui/TransferDialog.h"

namespace kd72::ui {

// The workspace member is built before this body runs, so the main window and the transfer dialog
// both receive the same ws_ and the same backend.
ProgramWindows::ProgramWindows(TransferBackend& backend, QString programDir, ModalSteps steps)
{
    // Set before any window is built, so every window created below sees it.
    QCoreApplication::setApplicationName(QStringLiteral("KD72 "));
    mainWindow_ = std::make_unique<MainWindow>(ws_, backend, std::move(steps), std::move(programDir));
    mainWindow_->setWindowIcon(programIcon());
    // Owned by the main window, so they stay above it and go with it.
    auto* about = new AboutDialog(mainWindow_.get());
    auto* transfer = new TransferDialog(ws_, backend, mainWindow_.get());
    auto* message = new ConfirmDialog(mainWindow_.get());
    // After this call the dialogs are reached only through the main window's accessors, which the
    // three getters below forward to.
    mainWindow_->attachDialogs(about, transfer, message);
}

// Defaulted here, where MainWindow is a complete type, because unique_ptr needs the full
// definition to delete it.
ProgramWindows::~ProgramWindows() = default;

AboutDialog& ProgramWindows::aboutDialog() const { return mainWindow_->aboutDialog(); }
TransferDialog& ProgramWindows::transferDialog() const { return mainWindow_->transferDialog(); }
ConfirmDialog& ProgramWindows::messageDialog() const { return mainWindow_->messageDialog(); }

}  // namespace kd72::ui
