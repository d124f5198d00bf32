// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

#include "model/Workspace.h"
#include "ui/ModalSteps.h"

namespace kd72::ui {

class AboutDialog;
class ConfirmDialog;
class MainWindow;
class TransferBackend;
class TransferDialog;

// The program's four windows, created in their fixed order around the one
// workspace they show: the main window first (it reads the settings file),
// then the about window, the transfer dialog and the confirmation dialog.
// The language pack is loaded when the main window is first shown, so all
// four are translated.
class ProgramWindows {
public:
    ProgramWindows(TransferBackend& backend, QString programDir, ModalSteps steps = ModalSteps::real());
    ~ProgramWindows();

    Workspace& workspace() { return ws_; }
    MainWindow& mainWindow() const { return *mainWindow_; }
    AboutDialog& aboutDialog() const;
    TransferDialog& transferDialog() const;
    ConfirmDialog& messageDialog() const;

private:
    Workspace ws_;
    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace kd72::ui
