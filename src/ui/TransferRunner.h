// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

#include "link/TransferResult.h"

class QThread;

namespace kd72::ui {

// Runs one transfer at a time on a worker thread, so the window keeps
// painting. Model steps come back to this object's thread and are applied
// there while the worker waits; progress and the end arrive as signals.
class TransferRunner : public QObject {
    Q_OBJECT
public:
    using Job = std::function<TransferOutcome(const TransferHooks& hooks)>;

    explicit TransferRunner(QObject* parent = nullptr);
    // Waits for a transfer still running; `stop` is asked to end it first.
    ~TransferRunner() override;

    // Starts `job` unless one is running; returns whether it started.
    bool start(Job job);
    bool running() const { return thread_ != nullptr; }
    // Called by the destructor before waiting for a running job.
    std::function<void()> stop;

signals:
    void progressed(int value);
    void finished(kd72::TransferOutcome outcome);

private:
    void applyHere(const std::function<void()>& step);

    QThread* thread_ = nullptr;
};

}  // namespace kd72::ui
