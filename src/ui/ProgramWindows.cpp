#include "ui/ProgramWindows.h"

#include <QCoreApplication>

#include "ui/AboutDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgramIcon.h"
#include "ui/TransferDialog.h"

namespace kd72::ui {

ProgramWindows::ProgramWindows(TransferBackend& backend, QString programDir, ModalSteps steps)
{
    QCoreApplication::setApplicationName(QStringLiteral("KD72 "));
    form1_ = std::make_unique<Tform1>(ws_, backend, std::move(steps), std::move(programDir));
    form1_->setWindowIcon(programIcon());
    // Owned by the main window, so they stay above it and go with it.
    auto* about = new TaboutForm(form1_.get());
    auto* transfer = new TR_and_W(ws_, backend, form1_.get());
    auto* message = new Tmessage1(form1_.get());
    form1_->attachDialogs(about, transfer, message);
}

ProgramWindows::~ProgramWindows() = default;

TaboutForm& ProgramWindows::aboutForm() const { return form1_->aboutDialog(); }
TR_and_W& ProgramWindows::transferDialog() const { return form1_->transferDialog(); }
Tmessage1& ProgramWindows::messageDialog() const { return form1_->messageDialog(); }

}  // namespace kd72::ui
