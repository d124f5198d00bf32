// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace kd72::ui {

// The steps where a window waits for the user in a nested loop: a modal
// dialog, the file dialogs and the error box. The program uses the real ones;
// tests put in their own to answer without a person.
struct ModalSteps {
    // Shows `dialog` modally and returns its result code.
    std::function<int(QDialog& dialog)> exec;
    // The open and save dialogs: the chosen path, empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> openFileName;
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> saveFileName;
    // The program's error box for a message that ended a command.
    std::function<void(QWidget* parent, const QString& title, const QString& message)> showError;
    // A question answered with one of `buttons`: the index of the one chosen.
    // The first is the default; closing the box chooses the last.
    std::function<int(QWidget* parent, const QString& title, const QString& question, const QStringList& buttons)> ask;
    // Hands a file to the desktop's viewer for it (a browser for a web
    // page); false when the desktop has none.
    std::function<bool(const QString& path)> openDocument;

    static ModalSteps real();
};

}  // namespace kd72::ui
