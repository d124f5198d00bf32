// SPDX-License-Identifier: GPL-3.0-or-later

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

    QToolButton* newButton;
    QToolButton* openButton;
    QToolButton* saveButton;
    QToolButton* readButton;   // 读频
    QToolButton* writeButton;  // 写频
};

}  // namespace kd72::ui
