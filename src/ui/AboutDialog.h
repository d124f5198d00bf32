#pragma once

#include <QDialog>

namespace kd72::ui {

// TaboutForm: the program's icon, four lines of text and an OK button.
class TaboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TaboutForm(QWidget* parent = nullptr);
};

}  // namespace kd72::ui
