// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <string>

#include "files/RecoveryCopies.h"
#include "ui/ModalSteps.h"

namespace kd72 {
struct Workspace;
}

namespace kd72::ui {

class MainWindow;

// Keeps the window's unsaved changes in a recovery copy: written a few
// seconds after the last change while there are unsaved changes, removed
// once they are saved or discarded, and left in place when the program ends
// without being closed (a crash, a kill, a lost session), so that the next
// start offers it back.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    RecoveryKeeper(MainWindow& window, Workspace& ws, ModalSteps steps, const std::string& folder,
                   std::chrono::milliseconds delay = std::chrono::seconds(3));

    // At start: offers the newest copy a program that has ended left
    // behind ("Recover the unsaved channels from 14:32?"). Recovered or
    // discarded, it goes; a box closed without an answer keeps it for the
    // next start.
    void offerLeftBehind();
    // The copy written now, when there are unsaved changes: the program is
    // about to end without asking.
    void keepNow();
    // The user chose to lose the unsaved changes: no copy of them is kept.
    void forget();

    const std::string& copyPath() const { return copies_.path(); }

private:
    void setUpChanged();

    MainWindow& window_;
    Workspace& ws_;
    ModalSteps steps_;
    RecoveryCopies copies_;
    QTimer timer_;
    bool forgotten_ = false;
};

}  // namespace kd72::ui
