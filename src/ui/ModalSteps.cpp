#include "ui/ModalSteps.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kd72::ui {

ModalSteps ModalSteps::real()
{
    ModalSteps steps;
    steps.exec = [](QDialog& dialog) { return dialog.exec(); };
    steps.openFileName = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };
    // Overwriting an existing file is what the user asked for by choosing it.
    steps.saveFileName = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, QString(), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    steps.showError = [](QWidget* parent, const QString& title, const QString& message) {
        QMessageBox::critical(parent, title, message);
    };
    return steps;
}

}  // namespace kd72::ui
