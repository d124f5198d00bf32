#pragma once

#include <QToolBar>

class QToolButton;

namespace kd72::ui {

// The five 40 x 40 buttons under the menu bar: New, Open, Save, then "读频"
// and "写频", with dividers.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    QToolButton* bsSkinSpeedButton1;  // New
    QToolButton* bsSkinSpeedButton2;  // Open
    QToolButton* bsSkinSpeedButton3;  // Save
    QToolButton* bsSkinSpeedButton4;  // 读频
    QToolButton* bsSkinSpeedButton5;  // 写频
};

}  // namespace kd72::ui
