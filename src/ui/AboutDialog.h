// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;

namespace kd72::ui {

// The about window (object name "TaboutForm"): the program's icon with the
// version under it, four lines of text and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // "Version 0.1" in the display language.
    void setVersionLine(const QString& text);

private:
    QLabel* version_;
};

}  // namespace kd72::ui
