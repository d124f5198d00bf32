// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecoveryKeeper.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

#include "base/MessageIds.h"
#include "locale/PackIds.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace kd72::ui {

namespace {

// "14:32" today, otherwise with the day in front.
QString shownTime(std::time_t written)
{
    // The seconds become local time, so both the check against today and the shown time follow the
    // local clock. A copy from an earlier day shows as year-month-day and then the time.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(written);
    return when.toString(when.date() == QDate::currentDate() ? QStringLiteral("HH:mm")
                                                             : QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(MainWindow& window, Workspace& ws, ModalSteps steps, const std::string& folder,
                               std::chrono::milliseconds delay)
    : window_(window), ws_(ws), steps_(std::move(steps)), copies_(folder, ::getpid())
{
    // Single-shot and restarted on each change, so the copy is written one delay after the last
    // change, not once every delay.
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    connect(&window_, &MainWindow::setUpMayHaveChanged, this, &RecoveryKeeper::setUpChanged);
    // Closed by the user, who was asked about unsaved changes: nothing to keep.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        timer_.stop();
        copies_.discard();
    });
}

void RecoveryKeeper::offerLeftBehind()
{
    // Only the first entry leftBehind returns is offered; any others stay where they are.
    const auto left = copies_.leftBehind();
    if (left.empty())
        return;
    const MessageTexts& texts = window_.messages();
    const QStringList buttons{qs(texts.text(IdButtonRecover)), qs(texts.text(IdButtonDiscardRecovery)),
                              qs(texts.text(IdButtonCancel))};
    const QString question = qs(texts.render({IdRecoverQuestion, {ss(shownTime(left.front().written))}}));
    const QString path = qs(left.front().path);
    // ask returns the index of the chosen button: 0 recovers and 1 discards. Any other result,
    // Cancel or a box closed without an answer, leaves the file in place.
    switch (steps_.ask(&window_, qs(window_.notices().ConfirmTitle), question, buttons)) {
    case 0:
        // The file is removed only when the recovery succeeds, so a failed recovery offers it
        // again at the next start.
        if (window_.recover(path))
            QFile::remove(path);
        break;
    case 1:
        QFile::remove(path);
        break;
    default:
        break;
    }
}

void RecoveryKeeper::setUpChanged()
{
    // A fresh change lifts an earlier forget(), so copies are kept again.
    forgotten_ = false;
    if (window_.hasUnsavedChanges()) {
        // start() on a running timer restarts the countdown.
        timer_.start();
        return;
    }
    // Saved, or back to the saved state: the pending write is dropped and the copy already written
    // is removed.
    timer_.stop();
    copies_.discard();
}

void RecoveryKeeper::keepNow()
{
    // Stopped first, so a direct call does not lead to a second write when the timer fires later.
    timer_.stop();
    if (forgotten_ || !window_.hasUnsavedChanges())
        return;
    // keep returns an error text on failure; it appears only in the status bar, and the window
    // goes on as before.
    if (const auto error = copies_.keep(ws_))
        window_.showStatus(qs(window_.messages().render({IdRecoveryFailed, {*error}})));
}

void RecoveryKeeper::forget()
{
    // Stopping before discarding keeps a pending timeout from writing the copy again. forgotten_
    // also blocks a direct keepNow until the next change.
    timer_.stop();
    copies_.discard();
    forgotten_ = true;
}

}  // namespace kd72::ui
