// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DeviceChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/ComPorts.h"
#include "ui/QtText.h"

namespace kd72::ui {

// Until setChoices and setButtonTexts are called, the prompt, the list and both buttons have no
// text; every widget made here is a child of the dialog and goes with it.
DeviceChooser::DeviceChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("DeviceChooser");
    prompt_ = new QLabel(this);
    prompt_->setObjectName("DevicePrompt");
    prompt_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName("DeviceList");
    list_->setMinimumSize(460, 160);
    choose_ = new QPushButton(this);
    choose_->setObjectName("ChooseButton");
    // Choose is the default button, so Enter in the dialog accepts with the entry that is current.
    choose_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("CancelButton");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click on an entry accepts at once, like Choose.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Choose is usable only while a row is current, so a cleared list or a selection of -1
    // disables it.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { choose_->setEnabled(row >= 0); });
}

void DeviceChooser::setChoices(const QString& title, const QString& prompt, const QString& noPorts,
                               const std::vector<SerialPortInfo>& ports, const std::vector<int>& comNumbers,
                               const QString& current)
{
    setWindowTitle(title);
    // With no ports the noPorts text takes the prompt's place and the list is hidden, so nothing
    // can be picked.
    prompt_->setText(ports.empty() ? noPorts : prompt);
    list_->clear();
    list_->setVisible(!ports.empty());
    // Stays -1 unless `current` names a port; the first port it names wins, and any later port it
    // also names is passed over.
    int currentRow = -1;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const SerialPortInfo& port = ports[i];
        QString second = qs(port.device);
        // The COM number is added only where comNumbers has an entry at this index and it is above
        // 0; a shorter comNumbers just leaves the later ports without one. With 3 the second line
        // reads the device followed by "  (COM3)".
        if (i < comNumbers.size() && comNumbers[i] > 0)
            second += QStringLiteral("  (COM%1)").arg(comNumbers[i]);
        // Each entry has two lines: the port's title, then its device with any COM number.
        list_->addItem(qs(portTitle(port)) + QLatin1Char('\n') + second);
        if (currentRow < 0 && namesPort(ss(current), port))
            currentRow = static_cast<int>(i);
    }
    // Without a match the first port is made current, so Choose is enabled whenever there are
    // ports; with none the row is -1.
    list_->setCurrentRow(ports.empty() ? -1 : std::max(currentRow, 0));
    // Set here as well, since currentRowChanged is emitted only when the row changes, and after
    // clear() a row of -1 is no change.
    choose_->setEnabled(list_->currentRow() >= 0);
    // The dialog's size follows the new prompt and the shown or hidden list.
    adjustSize();
}

void DeviceChooser::setButtonTexts(const QString& choose, const QString& cancel)
{
    choose_->setText(choose);
    cancel_->setText(cancel);
}

// -1 when no entry is current, as always happens when there are no ports.
int DeviceChooser::selected() const { return list_->currentRow(); }

void DeviceChooser::select(int entry) { list_->setCurrentRow(entry); }

}  // namespace kd72::ui
