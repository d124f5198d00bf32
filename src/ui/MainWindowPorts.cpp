// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands that say which device each COM port means:
// the devices in the port menu, choosing one, and the one USB adapter
// offered when a COM port's device is missing.

#include <QAction>

#include <vector>

#include "base/MessageIds.h"
#include "link/ComPorts.h"
#include "locale/PackIds.h"
#include "ui/DeviceChooser.h"
#include "ui/MainMenu.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/TransferBackend.h"

namespace kd72::ui {

namespace {

// 3 gives "COM3".
QString comName(int com) { return QStringLiteral("COM%1").arg(com); }

// What a port is called in the menu: a /dev/serial/by-id name by its own
// part, which says what the adapter is; the full path otherwise.
QString deviceName(const std::string& device)
{
    const QString name = qs(device);
    // "/dev/serial/by-id/usb-abc-if00" is shown as "usb-abc-if00", and a path such as
    // "/dev/ttyUSB0" is shown whole.
    return name.startsWith(QLatin1String("/dev/serial/")) ? name.section(QLatin1Char('/'), -1) : name;
}

}  // namespace

// Returns None when adapterInstead finds no adapter, Declined when the user refuses, and Taken
// after switching. On Taken both the settings and the caller's setup point at the adapter.
MainWindow::AdapterOffer MainWindow::offerAdapter(PortSetup& setup, const UserMessage& reason)
{
    const auto adapter = adapterInstead(setup.device, backend_.ports());
    if (!adapter)
        return AdapterOffer::None;
    const QString com = comName(setup.port);
    // The arguments in order are the COM name, the configured device, the adapter's title and the
    // adapter's device path.
    const UserMessage offer{IdAdapterOffer, {ss(com), setup.device, portTitle(*adapter), adapter->device}};
    const QString question = qs(notices_.PortFailText) + QStringLiteral("\n\n") + qs(messages_.render(reason)) +
                             QStringLiteral("\n\n") + qs(messages_.render(offer));
    const QStringList buttons{qs(messages_.text(IdButtonUseAdapter)), qs(messages_.text(IdButtonCancel))};
    // Only index 0, the use-adapter button, accepts. Cancel, or closing the box (which ask reports
    // as the last index), counts as declined.
    if (steps_.ask(this, qs(notices_.NoticeTitle), question, buttons) != 0)
        return AdapterOffer::Declined;
    useDevice(setup.port, preferredName(*adapter));
    // Updated in place so the caller's current attempt goes on with the adapter without reading
    // the settings again.
    setup.device = preferredName(*adapter);
    return AdapterOffer::Taken;
}

void MainWindow::useDevice(int com, const std::string& device)
{
    // COM numbers are 1-based and settings_.ports is 0-based, so COM1 is element 0.
    settings_.ports[static_cast<std::size_t>(com - 1)] = device;
    // The menu is redrawn before the status line reports the change.
    showPortDevices();
    showStatus(qs(messages_.render({IdComNowUses, {ss(comName(com)), device}})));
}

void MainWindow::showPortDevices()
{
    const std::vector<SerialPortInfo> ports = backend_.ports();
    // The menu always has four entries, COM1 to COM4.
    for (int com = 1; com <= 4; ++com) {
        // With a simulated radio every entry shows the simulated-port text and no device is looked
        // up.
        if (backend_.simulatesRadio()) {
            menu_->port[static_cast<std::size_t>(com - 1)]->setText(
                QStringLiteral("COM(&%1)\t%2").arg(com).arg(qs(messages_.text(IdSimulatedRadioPort))));
            continue;
        }
        const ComDevice device = comDevice(settings_.ports[static_cast<std::size_t>(com - 1)], ports);
        QString shown = deviceName(device.device);
        // A matching port replaces the configured name with its device path. A USB port then gets
        // its product, or its description when the product is empty, after two spaces. Only an
        // unmatched device that is also absent gets the not-present marker.
        if (device.port) {
            shown = qs(device.port->device);
            const std::string& product = device.port->product.empty() ? device.port->description : device.port->product;
            if (device.port->isUsb() && !product.empty())
                shown += QStringLiteral("  ") + qs(product);
        } else if (!device.present) {
            shown += QStringLiteral(" — ") + qs(messages_.text(IdNotPresent));
        }
        // "&%1" makes the digit the entry's accelerator, and the tab puts the device in the second
        // column.
        menu_->port[static_cast<std::size_t>(com - 1)]->setText(QStringLiteral("COM(&%1)\t%2").arg(com).arg(shown));
    }
}

// Chooses a device for the COM number in choices_.port. The chooser is created on first use as a
// child of the window and reused afterwards.
void MainWindow::chooseDevice()
{
    const std::vector<SerialPortInfo> ports = backend_.ports();
    std::vector<int> comNumbers;
    comNumbers.reserve(ports.size());
    // comNumbers runs index-for-index with ports, giving the COM each port is already assigned to.
    for (const SerialPortInfo& port : ports)
        comNumbers.push_back(comNumberOf(port, settings_.ports));
    const int com = choices_.port;
    if (!chooser_)
        chooser_ = new DeviceChooser(this);
    chooser_->setChoices(qs(messages_.render({IdChooseDeviceTitle, {ss(comName(com))}})),
                         qs(messages_.text(IdChooseDevicePrompt)), qs(messages_.text(IdNoPortsFound)), ports,
                         comNumbers, qs(settings_.ports[static_cast<std::size_t>(com - 1)]));
    chooser_->setButtonTexts(qs(messages_.text(IdButtonChoose)), qs(messages_.text(IdButtonCancel)));
    // Nothing changes on cancel or on a negative selection.
    if (steps_.exec(*chooser_) != QDialog::Accepted || chooser_->selected() < 0)
        return;
    // The selection indexes the same ports snapshot that was taken before the dialog opened.
    useDevice(com, preferredName(ports[static_cast<std::size_t>(chooser_->selected())]));
}

}  // namespace kd72::ui
