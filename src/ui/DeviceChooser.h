// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "link/SerialPortInfo.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kd72::ui {

// "Choose device...": the serial ports present, each by what it is and its
// device, for the user to pick the programming cable by name.
class DeviceChooser : public QDialog {
    Q_OBJECT
public:
    explicit DeviceChooser(QWidget* parent = nullptr);

    // One entry a port; `current` (the COM port's device now) is selected
    // when it is among them. Without ports `noPorts` says so and nothing can be chosen.
    void setChoices(const QString& title, const QString& prompt, const QString& noPorts,
                    const std::vector<SerialPortInfo>& ports, const std::vector<int>& comNumbers,
                    const QString& current);
    void setButtonTexts(const QString& choose, const QString& cancel);

    // The entry selected, -1 for none.
    int selected() const;
    void select(int entry);

private:
    QLabel* prompt_;
    QListWidget* list_;
    QPushButton* choose_;
    QPushButton* cancel_;
};

}  // namespace kd72::ui
