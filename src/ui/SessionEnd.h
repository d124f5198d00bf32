// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <signal.h>

#include <array>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace kd72::ui {

class MainWindow;
class RecoveryKeeper;

// How the window's program ends other than by closing its window. Before a
// logout the session manager's request asks the usual question about
// unsaved changes. SIGTERM, SIGHUP and SIGINT write the recovery copy, cancel
// a running transfer (its end of link goes out, the port is released) and
// end the program; one the program was started to ignore stays ignored. One
// at a time: it owns the signals while it lives.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    // `end` ends the program (QCoreApplication::quit).
    SessionEnd(MainWindow& window, RecoveryKeeper& keeper, std::function<void()> end);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void signalled();
    void commitData(QSessionManager& manager);

    MainWindow& window_;
    RecoveryKeeper& keeper_;
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};  // what SIGTERM, SIGHUP and SIGINT did before
};

}  // namespace kd72::ui
