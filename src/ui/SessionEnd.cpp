// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SessionEnd.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "ui/MainWindow.h"
#include "ui/RecoveryKeeper.h"
#include "ui/TransferDialog.h"

namespace kd72::ui {

namespace {

constexpr std::array<int, 3> EndSignals = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing: it writes one byte into a pipe
// whose other end the event loop watches.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

SessionEnd::SessionEnd(MainWindow& window, RecoveryKeeper& keeper, std::function<void()> end)
    : window_(window), keeper_(keeper), end_(std::move(end))
{
    if (::pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // A signal the program was started to ignore (nohup) stays ignored.
        for (std::size_t i = 0; i < EndSignals.size(); ++i)
            if (sigaction(EndSignals[i], nullptr, &previous_[i]) == 0 && previous_[i].sa_handler != SIG_IGN)
                sigaction(EndSignals[i], &action, nullptr);
    }
    // Called while the session manager waits: the answer must come at once.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData, Qt::DirectConnection);
}

SessionEnd::~SessionEnd()
{
    if (notifier_)
        for (std::size_t i = 0; i < EndSignals.size(); ++i)
            sigaction(EndSignals[i], &previous_[i], nullptr);
    delete notifier_;
    for (int& fd : signalPipe)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

void SessionEnd::signalled()
{
    char drained[16];
    while (::read(signalPipe[0], drained, sizeof drained) > 0) {}
    keeper_.keepNow();
    TransferDialog& transfer = window_.transferDialog();
    if (!transfer.transferRunning()) {
        end_();
        return;
    }
    // Cancelled, the transfer sends its end of link; the program ends after it.
    connect(
        &transfer, &TransferDialog::transferFinished, this, [this] { end_(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    transfer.closeButton().click();
}

void SessionEnd::commitData(QSessionManager& manager)
{
    keeper_.keepNow();
    if (!window_.hasUnsavedChanges() || !manager.allowsInteraction())
        return;
    const bool mayGo = window_.unsavedChangesMayGo();
    manager.release();
    if (!mayGo)
        manager.cancel();
    else if (window_.hasUnsavedChanges())
        keeper_.forget();
}

}  // namespace kd72::ui
