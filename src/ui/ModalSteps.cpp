// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ModalSteps.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace kd72::ui {

// Each member wraps the Qt call directly. Tests replace these functions with their own.
ModalSteps ModalSteps::real()
{
    ModalSteps steps;
    steps.exec = [](QDialog& dialog) { return dialog.exec(); };
    steps.openFileName = [](QWidget* parent, const QString& title, const QString& filter) {
        // No start directory is passed, so Qt picks its default folder.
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
    steps.ask = [](QWidget* parent, const QString& title, const QString& question, const QStringList& buttons) {
        // NoButton leaves only the buttons added below.
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
        QList<QAbstractButton*> added;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const bool last = i == buttons.size() - 1;
            // The first button accepts, the last rejects and any in between are destructive. With
            // a single button it gets AcceptRole, because i == 0 is tested first.
            const auto role = i == 0 ? QMessageBox::AcceptRole
                              : last ? QMessageBox::RejectRole
                                     : QMessageBox::DestructiveRole;
            added << box.addButton(buttons[i], role);
        }
        if (!added.isEmpty()) {
            box.setDefaultButton(static_cast<QPushButton*>(added.front()));
            // Escape presses the last button, which keeps the "closing chooses the last" rule.
            box.setEscapeButton(added.back());
        }
        box.exec();
        const auto chosen = added.indexOf(box.clickedButton());
        // When no added button was clicked, the last index is returned. With an empty button list
        // that is -1.
        return static_cast<int>(chosen < 0 ? buttons.size() - 1 : chosen);
    };
    steps.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return steps;
}

}  // namespace kd72::ui
