// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <functional>

#include "ui/TransferBackend.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kd72 {
struct Workspace;
}

namespace kd72::ui {

class TransferRunner;

// The transfer dialog (object name "TR_and_W"): the window every radio read
// and write runs through. The start button runs the transfer on a worker
// thread while the gauge follows it; the close button cancels a running
// transfer and otherwise closes the dialog, which closes the port.
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    TransferDialog(Workspace& ws, TransferBackend& backend, QWidget* parent = nullptr);
    ~TransferDialog() override;

    // Gets the dialog ready for a read or a write; the caller then shows it.
    void prepareFor(TransferKind kind, const QString& caption, const QString& startCaption);
    TransferKind kind() const { return kind_; }

    // The close button's caption while a transfer runs.
    void setCancelCaption(const QString& caption) { cancelCaption_ = caption; }

    // Whether a read or a write is under way.
    bool transferRunning() const;

    QPushButton& startButton() const { return *start_; }
    QPushButton& closeButton() const { return *close_; }
    QProgressBar& gauge() const { return *gauge_; }

    // A transfer has ended, the dialog's buttons are usable again; the window
    // says how it went.
    std::function<void(TransferOutcome outcome)> onTransferEnded;

    void done(int result) override;

signals:
    void transferFinished(kd72::TransferOutcome outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startClicked();
    void closeClicked();
    void finish(TransferOutcome outcome);

    Workspace& ws_;
    TransferBackend& backend_;
    TransferRunner* runner_;
    TransferKind kind_ = TransferKind::Read;
    QString cancelCaption_;
    QString closeCaption_;
    QProgressBar* gauge_;
    QPushButton* start_;
    QPushButton* close_;
};

}  // namespace kd72::ui
