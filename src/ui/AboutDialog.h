#pragma once

#include <QDialog>

namespace kd72::ui {

// The about window (object name "TaboutForm"): the program's icon, four lines
// of text and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace kd72::ui
