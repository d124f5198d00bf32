// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace kd72::ui {

// The confirmation dialog (object name "Tmessage1"): the small window that
// asks before New and Clear channels and tells of port and transfer failures.
// It knows nothing of what it confirms; the caller sets title and message and
// acts on the result. Details (a reason, a list of channels) go into a list
// under the message, for which the dialog grows.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    // A question has OK and Cancel; a notice, which only informs, just OK.
    enum class Kind { Question, Notice };

    explicit ConfirmDialog(QWidget* parent = nullptr);

    void setMessage(const QString& title, const QString& text, const QStringList& details = {},
                    Kind kind = Kind::Question);
    QString message() const;
    QStringList details() const;

private:
    QLabel* picture_;
    QLabel* text_;
    QListWidget* details_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace kd72::ui
