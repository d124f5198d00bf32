// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;

namespace kd72 {
class MessageTexts;
}

namespace kd72::ui {

// The about window (object name "TaboutForm"): the program's icon with the
// version under it, four lines of text, the licence and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // "Version 0.1" and the licence in the display language of `texts`.
    void showTexts(const MessageTexts& texts);

private:
    QLabel* version_;
    QLabel* licence_;
};

}  // namespace kd72::ui
