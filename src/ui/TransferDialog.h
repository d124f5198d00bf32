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

// TR_and_W: the window every radio read and write runs through. The start
// button runs the transfer on a worker thread while the gauge follows it; the
// close button cancels a running transfer and otherwise closes the dialog,
// which closes the port.
class TR_and_W : public QDialog {
    Q_OBJECT
public:
    TR_and_W(Workspace& ws, TransferBackend& backend, QWidget* parent = nullptr);
    ~TR_and_W() override;

    // Gets the dialog ready for a read or a write; the caller then shows it.
    void prepareFor(TransferKind kind, const QString& caption, const QString& startCaption);
    TransferKind Tag() const { return kind_; }
    bool transferRunning() const;

    // The close button's caption while a transfer runs.
    void setCancelCaption(const QString& caption) { cancelCaption_ = caption; }

    QPushButton& startButton() const { return *start_; }
    QPushButton& closeButton() const { return *close_; }
    QProgressBar& gauge() const { return *gauge_; }

    // A transfer did not succeed; the window shows the one notice.
    std::function<void()> onTransferFailed;

    void done(int result) override;

signals:
    void transferFinished(kd72::TransferOutcome outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bsSkinButton1Click();
    void bsSkinButton2Click();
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
