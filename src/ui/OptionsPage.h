// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

#include "base/Listeners.h"
#include "options/OptionModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kd72::ui {

// The "功能选项" page: every control of the function options, bound to the
// option model. The user's picks go to userSelect/setChecked; the controls are
// redrawn from the model whenever it changes.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(OptionModel& options, QWidget* parent = nullptr);

    QComboBox& box(OptionBox box) const { return *boxes_[static_cast<std::size_t>(box)]; }
    QCheckBox& check(OptionFlag flag) const { return *checks_[static_cast<std::size_t>(flag)]; }
    QLineEdit& passwordBox() const { return *password_; }

    // Redraws every control from the model without running their handlers.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* labelled(OptionBox box);
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildBandFrame();
    QWidget* buildVoxPanel();

    OptionModel& options_;
    std::array<QComboBox*, OptionBoxCount> boxes_{};
    std::array<QCheckBox*, OptionFlagCount> checks_{};
    QLineEdit* password_ = nullptr;
    Subscription optionsChanged_;
};

}  // namespace kd72::ui
