// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TransferDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>

#include "link/TransferResult.h"
#include "ui/TransferRunner.h"

namespace kd72::ui {

TransferDialog::TransferDialog(Workspace& ws, TransferBackend& backend, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ws_(ws),
      backend_(backend),
      runner_(new TransferRunner(this)),
      cancelCaption_(QString::fromUtf8("取消"))
{
    setObjectName("TR_and_W");
    setFixedSize(332, 174);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName("bsSkinGauge1");
    gauge_->setGeometry(16, 29, 297, 20);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);

    auto* panel = new QFrame(this);
    panel->setObjectName("bsSkinPanel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(16, 64, 297, 57);

    start_ = new QPushButton(QString::fromUtf8("读频"), panel);
    start_->setObjectName("bsSkinButton1");
    start_->setGeometry(48, 16, 81, 25);
    connect(start_, &QPushButton::clicked, this, &TransferDialog::startClicked);

    close_ = new QPushButton(QString::fromUtf8("关闭"), panel);
    close_->setObjectName("bsSkinButton2");
    close_->setGeometry(168, 16, 81, 25);
    connect(close_, &QPushButton::clicked, this, &TransferDialog::closeClicked);

    auto* status = new QStatusBar(this);
    status->setObjectName("bsSkinStatusBar1");
    status->setSizeGripEnabled(false);
    auto* maker = new QLabel(QStringLiteral("Orvanta"), status);
    maker->setObjectName("bsSkinStatusPanel1");
    status->addWidget(maker, 1);
    status->setGeometry(0, height() - 21, width(), 21);

    // Stopping a transfer that outlives the dialog: ask the link to end it.
    runner_->stop = [this] { backend_.cancel(); };
    connect(runner_, &TransferRunner::progressed, gauge_, &QProgressBar::setValue);
    connect(runner_, &TransferRunner::finished, this, &TransferDialog::finish);
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::prepareFor(TransferKind kind, const QString& caption, const QString& startCaption)
{
    setWindowTitle(caption);
    start_->setEnabled(true);
    start_->setText(startCaption);
    kind_ = kind;
    gauge_->setRange(0, ProgressMaximum);
    gauge_->setValue(0);
    setFixedSize(332, 220);
    findChild<QStatusBar*>("bsSkinStatusBar1")->setGeometry(0, height() - 21, width(), 21);
}

// Every opening: the first channel inside the band in force is found again,
// as the table may have changed since the last opening. A dialog that
// comes back from being minimised is not opened again; a transfer may be
// running then.
void TransferDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    backend_.prepare(ws_);
    start_->setFocus();
}

bool TransferDialog::transferRunning() const { return runner_->running(); }

void TransferDialog::startClicked()
{
    // Disabled before anything else, so the port reset at the start of a
    // transfer cannot be interrupted by a second press.
    if (runner_->running())
        return;
    start_->setEnabled(false);
    gauge_->setValue(0);
    closeCaption_ = close_->text();
    close_->setText(cancelCaption_);
    const TransferKind kind = kind_;
    runner_->start([this, kind](const TransferHooks& hooks) { return backend_.run(kind, ws_, hooks); });
}

void TransferDialog::closeClicked()
{
    if (runner_->running())
        backend_.cancel();
    else
        close();
}

void TransferDialog::finish(TransferOutcome outcome)
{
    start_->setEnabled(true);
    close_->setText(closeCaption_);
    emit transferFinished(outcome);
    if (outcome == TransferOutcome::Succeeded)
        gauge_->setValue(ProgressMaximum);
    if (onTransferEnded)
        onTransferEnded(outcome);
}

void TransferDialog::closeEvent(QCloseEvent* event)
{
    if (runner_->running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Every way of closing ends here (close button, frame, Escape); refused while
// a transfer runs, and the port is closed once the dialog goes.
void TransferDialog::done(int result)
{
    if (runner_->running())
        return;
    backend_.closePort();
    QDialog::done(result);
}

}  // namespace kd72::ui
