// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "files/SettingsFile.h"
#include "locale/MessageTexts.h"
#include "support/SamplePorts.h"
#include "ui/DeviceChooser.h"
#include "ui/MainMenu.h"

namespace kd72::ui::test {
namespace {

using kd72::test::FtdiById;
using kd72::test::usbAdapter;

// A device path that no port in the backend's presentPorts list carries, so any COM port set to it
// counts as not present and its caption ends with the "不存在" marker.
const char* const Unplugged = "/dev/kd72-test-unplugged";

// A built-in port at /dev/ttyS0 with its description. Its caption shows the path alone, and the
// device chooser lists the description above the path.
SerialPortInfo motherboardPort() { return kd72::test::builtInPort("/dev/ttyS0", "Motherboard serial port"); }

// Converts the std::string texts of MessageTexts and notices into QString, so they can be compared
// with captions. fromStdString reads them as UTF-8.
QString u8(const std::string& text) { return QString::fromStdString(text); }

// The machine: the cable's adapter, a motherboard port, and the COM ports of
// the settings file pointing at them, at a pseudo-terminal no discovery finds
// (a file of the test stands in for it) and at a device that is not there.
class PortMenu : public WindowFixture {
protected:
    // Two ports are present: the motherboard port and the FTDI adapter at /dev/ttyUSB0. The pts-7
    // file is created in the test folder, so COM ports set to it point at a path that exists even
    // though no discovery lists it.
    void SetUp() override
    {
        WindowFixture::SetUp();
        backend.presentPorts = {motherboardPort(), usbAdapter("/dev/ttyUSB0", FtdiById)};
        QFile pty(dir.filePath(QStringLiteral("pts-7")));
        // ASSERT_TRUE inside SetUp only returns from SetUp, but gtest still skips the test body
        // after a fatal failure there.
        ASSERT_TRUE(pty.open(QIODevice::WriteOnly));
    }

    // Replaces the whole settings file with a [ports] section in CRLF lines. The tests call it
    // before startWindows, which is when the windows read the settings.
    void writeComPorts(const QString& com1, const QString& com2, const QString& com3, const QString& com4)
    {
        QFile ini(settingsPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[ports]\r\ncom1=%1\r\ncom2=%2\r\ncom3=%3\r\ncom4=%4\r\n")
                      .arg(com1, com2, com3, com4)
                      .toUtf8());
    }

    // The captions of COM1 to COM4 as the port menu shows them when it opens.
    QStringList comCaptions()
    {
        // Emitting aboutToShow by hand makes the menu rebuild its captions from the backend's
        // current ports, as it does when a user opens it. This lets a test change presentPorts and
        // read fresh captions.
        emit mainWindow().menu().portMenu->aboutToShow();
        QStringList captions;
        for (QAction* port : mainWindow().menu().port)
            captions << port->text();
        return captions;
    }

    // The status line's message is read from its tooltip, not its text.
    QString statusLine() { return mainWindow().findChild<QLabel*>("StatusLine")->toolTip(); }
    // The same path as the file created in SetUp.
    QString pty() const { return dir.filePath(QStringLiteral("pts-7")); }

    // Tests set presentPorts, simulated and portFailure on it before startWindows, then read
    // opened, lastSetup and similar fields afterwards.
    FakeBackend backend;
};

// The four COM ports cover four cases: a stable name resolved to its current device plus the
// product, an undiscovered pty, a built-in port, and an absent path.
TEST_F(PortMenu, ShowsTheDeviceEachComPortMeansOrThatItIsNotThere)
{
    writeComPorts(QString::fromLatin1(FtdiById), pty(), QStringLiteral("/dev/ttyS0"), QString::fromLatin1(Unplugged));
    startWindows(backend);
    const QStringList expected{
        QStringLiteral("COM(&1)\t/dev/ttyUSB0  FT232R USB UART"),
        QStringLiteral("COM(&2)\t") + pty(),
        QStringLiteral("COM(&3)\t/dev/ttyS0"),
        QStringLiteral("COM(&4)\t/dev/kd72-test-unplugged — ") + QString::fromUtf8("不存在"),
    };
    EXPECT_EQ(comCaptions(), expected);

    // Unplugged, the adapter's stable name is what the menu can still show.
    backend.presentPorts = {motherboardPort()};
    // comCaptions emits aboutToShow again, so the caption reflects the unplugged adapter. With no
    // device to resolve to, COM1 shows the stable name followed by the not-present marker.
    EXPECT_EQ(comCaptions()[0],
              QStringLiteral("COM(&1)\tusb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 — ") + QString::fromUtf8("不存在"));
}

// With the simulated radio, every caption shows the simulated text, whatever path its COM port
// names.
TEST_F(PortMenu, WithTheSimulatedRadioEveryComPortSaysSo)
{
    writeComPorts(QString::fromLatin1(FtdiById), pty(), QStringLiteral("/dev/ttyS0"), QString::fromLatin1(Unplugged));
    backend.simulated = true;
    startWindows(backend);
    const QString simulated = QString::fromUtf8("模拟对讲机");
    EXPECT_EQ(comCaptions(),
              (QStringList{QStringLiteral("COM(&1)\t") + simulated, QStringLiteral("COM(&2)\t") + simulated,
                           QStringLiteral("COM(&3)\t") + simulated, QStringLiteral("COM(&4)\t") + simulated}));
}

TEST_F(PortMenu, CaptionsSpeakTheDisplayLanguage)
{
    // The English pack has to be present in the test folder before the language can be switched.
    copyShippedPacks();
    writeComPorts(QString::fromLatin1(Unplugged), pty(), pty(), pty());
    startWindows(backend);
    // Entry 2 brings English, as the expected captions show.
    mainWindow().selectLanguage(2);
    EXPECT_EQ(comCaptions()[0], QStringLiteral("COM(&1)\t/dev/kd72-test-unplugged — not present"));
    EXPECT_EQ(mainWindow().menu().chooseDevice->text(), QStringLiteral("Choose &device..."));
}

// COM4 points at /dev/ttyS0, so the chooser tags that entry "(COM4)". selectPort(2) makes COM2 the
// port whose device is chosen, which gives the dialog its title.
TEST_F(PortMenu, ChooseDeviceListsThePortsAndKeepsTheStableName)
{
    writeComPorts(pty(), QString::fromLatin1(Unplugged), QString::fromLatin1(Unplugged), QStringLiteral("/dev/ttyS0"));
    startWindows(backend);
    mainWindow().selectPort(2);
    QString title;
    QStringList entries;
    // The hook stands in for running the dialog modally; its return value is taken as the dialog's
    // result.
    onModal = [&](QDialog& dialog) {
        auto* chooser = qobject_cast<DeviceChooser*>(&dialog);
        EXPECT_NE(chooser, nullptr);
        // A dialog of another type returns Rejected before its list would be looked up.
        if (!chooser)
            return int(QDialog::Rejected);
        title = chooser->windowTitle();
        auto* list = chooser->findChild<QListWidget*>("DeviceList");
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        // Row 1 is the USB adapter, the second entry in the expected list.
        chooser->select(1);
        return int(QDialog::Accepted);
    };
    mainWindow().menu().chooseDevice->trigger();

    EXPECT_EQ(title, QString::fromUtf8("COM2 的设备"));
    const QStringList expected{
        QStringLiteral("Motherboard serial port\n/dev/ttyS0  (COM4)"),
        QStringLiteral("FTDI FT232R USB UART (USB 0403:6001, S/N A50285BI)\n/dev/ttyUSB0"),
    };
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(comCaptions()[1], QStringLiteral("COM(&2)\t/dev/ttyUSB0  FT232R USB UART"));
    // The status line names the stable name, not /dev/ttyUSB0, because that name is what gets
    // stored.
    EXPECT_EQ(statusLine(), QString::fromUtf8("COM2 现在使用 ") + QString::fromLatin1(FtdiById));

    // Kept in the settings file as the adapter's stable name.
    mainWindow().menu().quit->trigger();
    // ports is zero-based, so index 1 is COM2.
    EXPECT_EQ(readSettings(settingsPath().toStdString()).ports[1], FtdiById);
}

TEST_F(PortMenu, ChoosingNothingChangesNothing)
{
    writeComPorts(pty(), pty(), pty(), pty());
    startWindows(backend);
    // Rejecting the chooser must leave COM1's caption and the status line as they were.
    onModal = [](QDialog&) { return int(QDialog::Rejected); };
    mainWindow().menu().chooseDevice->trigger();
    EXPECT_EQ(comCaptions()[0], QStringLiteral("COM(&1)\t") + pty());
    EXPECT_EQ(statusLine(), QString());
}

// With no ports at all, the chooser shows the no-ports prompt and disables its choose button.
// Returning Accepted still changes nothing.
TEST_F(PortMenu, NoPortSaysToPlugInTheCable)
{
    backend.presentPorts.clear();
    startWindows(backend);
    QString prompt;
    bool canChoose = true;
    onModal = [&](QDialog& dialog) {
        prompt = dialog.findChild<QLabel*>("DevicePrompt")->text();
        canChoose = dialog.findChild<QPushButton*>("ChooseButton")->isEnabled();
        return int(QDialog::Accepted);
    };
    mainWindow().menu().chooseDevice->trigger();
    EXPECT_EQ(prompt, u8(MessageTexts().text(IdNoPortsFound)));
    EXPECT_FALSE(canChoose);
    EXPECT_EQ(statusLine(), QString());
}

// The COM port's device is gone and one USB adapter is plugged in: the port
// failure offers it.
class AdapterOffer : public PortMenu {
protected:
    // COM1 names the absent device and every open fails with a system reason. Only one USB adapter
    // is present beside the motherboard port, so a read leads to an offer of that adapter.
    void SetUp() override
    {
        PortMenu::SetUp();
        writeComPorts(QString::fromLatin1(Unplugged), pty(), pty(), pty());
        backend.portFailure = UserMessage{IdPortSystemReason, {Unplugged, "No such file or directory"}};
    }
};

// Answer 0 picks the first button, "使用它". Clearing portFailure inside the callback lets the
// retried open succeed, so opened reaches 1 with the adapter's stable name as the device.
TEST_F(AdapterOffer, TakenTheReadGoesToTheAdapter)
{
    startWindows(backend);
    QStringList buttons;
    onQuestion = [&](const QString&, const QStringList& offered) {
        buttons = offered;
        backend.portFailure.reset();  // the adapter is there to be opened
        return 0;
    };
    mainWindow().menu().readRadio->trigger();

    ASSERT_EQ(questionsAsked.size(), 1U);
    const QString offer = u8(MessageTexts().render(
        {IdAdapterOffer, {"COM1", Unplugged, "FTDI FT232R USB UART (USB 0403:6001, S/N A50285BI)", "/dev/ttyUSB0"}}));
    // The question starts with the notice title and port failure text, joined by "|", and ends
    // with the rendered offer naming COM1, the absent path and the adapter.
    EXPECT_TRUE(questionsAsked[0].startsWith(u8(notices().NoticeTitle + "|" + notices().PortFailText)))
        << questionsAsked[0].toStdString();
    EXPECT_TRUE(questionsAsked[0].endsWith(offer)) << questionsAsked[0].toStdString();
    EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("使用它"), QString::fromUtf8("取消")}));
    EXPECT_EQ(backend.lastSetup.device, FtdiById);
    EXPECT_EQ(backend.opened, 1);
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(comCaptions()[0], QStringLiteral("COM(&1)\t/dev/ttyUSB0  FT232R USB UART"));
}

TEST_F(AdapterOffer, DeclinedNothingOpensAndNothingChanges)
{
    startWindows(backend);
    // Answer 1 is the cancel button.
    onQuestion = [](const QString&, const QStringList&) { return 1; };
    mainWindow().menu().readRadio->trigger();
    EXPECT_EQ(questionsAsked.size(), 1U);
    EXPECT_EQ(backend.opened, 0);
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(comCaptions()[0], QStringLiteral("COM(&1)\t/dev/kd72-test-unplugged — ") + QString::fromUtf8("不存在"));
}

TEST_F(AdapterOffer, NotMadeWhenTheChoiceIsNotClear)
{
    // A second adapter with another product makes two candidates. No question is asked and the
    // plain port failure is shown instead.
    backend.presentPorts.push_back(kd72::test::changed(usbAdapter("/dev/ttyUSB1"),
                                                       [](SerialPortInfo& p) { p.product = "USB-Serial Controller"; }));
    startWindows(backend);
    mainWindow().menu().readRadio->trigger();
    EXPECT_TRUE(questionsAsked.empty());
    ASSERT_EQ(messagesShown.size(), 1U);
    EXPECT_TRUE(messagesShown[0].startsWith(u8(notices().NoticeTitle + "|" + notices().PortFailText)));
    EXPECT_EQ(backend.opened, 0);
}

}  // namespace
}  // namespace kd72::ui::test
