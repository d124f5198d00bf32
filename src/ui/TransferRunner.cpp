// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TransferRunner.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

namespace kd72::ui {

TransferRunner::TransferRunner(QObject* parent) : QObject(parent) { qRegisterMetaType<kd72::TransferOutcome>(); }

TransferRunner::~TransferRunner()
{
    if (!thread_)
        return;
    if (stop)
        stop();
    // The worker may be waiting for a model step queued to this thread, so
    // keep serving events until it has ended.
    while (!thread_->wait(10))
        QCoreApplication::processEvents();
    delete thread_;
}

// An exception the step throws goes back to the worker that handed it over,
// not into this thread's event loop.
void TransferRunner::applyHere(const std::function<void()>& step)
{
    if (QThread::currentThread() == thread()) {
        step();
        return;
    }
    std::exception_ptr thrown;
    QMetaObject::invokeMethod(
        this,
        [&] {
            try {
                step();
            } catch (...) {
                thrown = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (thrown)
        std::rethrow_exception(thrown);
}

bool TransferRunner::start(Job job)
{
    if (thread_)
        return false;
    TransferHooks hooks;
    hooks.onModelThread = [this](const std::function<void()>& step) { applyHere(step); };
    hooks.progress = [this](int value) {
        QMetaObject::invokeMethod(
            this, [this, value] { emit progressed(value); }, Qt::QueuedConnection);
    };
    auto outcome = std::make_shared<TransferOutcome>(TransferOutcome::Failed);
    thread_ = QThread::create([job = std::move(job), hooks, outcome] {
        try {
            *outcome = job(hooks);
        } catch (...) {
            *outcome = TransferOutcome::Failed;
        }
    });
    connect(thread_, &QThread::finished, this, [this, outcome] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished(*outcome);
    });
    thread_->start();
    return true;
}

}  // namespace kd72::ui
