// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>

#include "app/PortsReport.h"
#include "locale/LanguagePack.h"
#include "support/SamplePorts.h"

namespace kd72 {
namespace {

using test::FtdiById;

// A USB adapter at /dev/ttyUSB0 whose stable name is FtdiById.
SerialPortInfo ftdi() { return test::usbAdapter("/dev/ttyUSB0", FtdiById); }
SerialPortInfo motherboardPort() { return test::builtInPort("/dev/ttyS0", "Motherboard serial port"); }

// The pack is loaded from the source tree's packs folder; if it fails to load, the test fails but
// goes on with the default texts, which are the built-in Chinese ones.
MessageTexts packTexts(const char* name)
{
    const auto pack = LanguagePack::load(std::string(KD72_SOURCE_DIR) + "/packs", name);
    EXPECT_TRUE(pack.has_value()) << name;
    return pack ? MessageTexts(*pack) : MessageTexts();
}

// Access as the machine would answer it, from a table.
std::function<PortAccess(const std::string&)> accessFrom(std::map<std::string, PortAccess> table)
{
    // table.at throws for a device that is not in the table, so a report that asks about any other
    // device fails the test.
    return [table = std::move(table)](const std::string& device) { return table.at(device); };
}

// What the machine has: a motherboard port this user may not open, the
// cable's adapter, a pseudo-terminal no discovery finds (/dev/null stands in
// for it, a device that is always there), a COM port whose device is gone.
TEST(PortsReportTest, ListsEachPortWithItsComPortAccessAndNames)
{
    const std::vector<SerialPortInfo> ports{motherboardPort(), ftdi()};
    // The four entries are COM1 to COM4; COM1 is given as the adapter's stable name, yet the
    // report puts COM1 on /dev/ttyUSB0, and the empty COM4 is not reported.
    const std::array<std::string, 4> com{FtdiById, "/dev/kd72-test-unplugged", "/dev/null", ""};
    const auto access = accessFrom({{"/dev/ttyS0", {PortAccess::Kind::NotPermitted}},
                                    {"/dev/ttyUSB0", {PortAccess::Kind::MayOpen}},
                                    {"/dev/null", {PortAccess::Kind::Held, 4242}}});

    // /dev/null is listed only because COM3 names it; the missing COM2 follows the table, and the
    // dialout advice follows because /dev/ttyS0 lacks permission.
    const std::vector<std::string> expected{
        "/dev/ttyS0    -     no permission                             Motherboard serial port",
        "/dev/ttyUSB0  COM1  can be opened                             FTDI FT232R USB UART (USB 0403:6001, S/N "
        "A50285BI)  " +
            FtdiById,
        "/dev/null     COM3  in use by another program (process 4242)  null",
        "COM2: /dev/kd72-test-unplugged is not present",
        "For a port without permission the user must be in the dialout group: sudo usermod -aG dialout $USER, then "
        "log in again.",
    };
    EXPECT_EQ(portsReport(ports, com, access, packTexts("english")), expected);
}

TEST(PortsReportTest, ChineseColumnsLineUpOnATerminal)
{
    const std::vector<SerialPortInfo> ports{motherboardPort(), ftdi()};
    const std::array<std::string, 4> com{"/dev/ttyUSB0", "", "", ""};
    const auto access =
        accessFrom({{"/dev/ttyS0", {PortAccess::Kind::MayOpen}}, {"/dev/ttyUSB0", {PortAccess::Kind::Held, 7}}});

    // The padding is counted in terminal columns, not in bytes, so the Chinese status texts still
    // leave the last column aligned.
    const std::vector<std::string> lines = portsReport(ports, com, access, MessageTexts());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "/dev/ttyS0    -     可以打开                  Motherboard serial port");
    EXPECT_EQ(lines[1], "/dev/ttyUSB0  COM1  被其他程序占用（进程 7）  FTDI FT232R USB UART (USB 0403:6001, S/N "
                        "A50285BI)  " +
                            FtdiById);
}

TEST(PortsReportTest, NoPortSaysToPlugInTheCableAndNamesTheMissingDevices)
{
    const std::array<std::string, 4> com{"/dev/kd72-test-a", "/dev/kd72-test-b", "", ""};
    const std::vector<std::string> expected{
        "No serial port was found. Plug in the programming cable and try again.",
        "COM1: /dev/kd72-test-a is not present",
        "COM2: /dev/kd72-test-b is not present",
    };
    // With no port found, the report starts with the advice to plug in the cable, then names each
    // COM device that is set but missing.
    EXPECT_EQ(portsReport({}, com, accessFrom({}), packTexts("english")), expected);
}

TEST(AdapterHintTest, NamesTheOneAdapterByItsStableName)
{
    // The hint names the single USB adapter and its stable name when the device given is missing;
    // it is empty when the device exists or when no USB adapter is plugged in.
    EXPECT_EQ(adapterHint("/dev/kd72-test-unplugged", {motherboardPort(), ftdi()}, packTexts("english")),
              "/dev/kd72-test-unplugged is not present, but one USB serial adapter is plugged in: FTDI FT232R USB "
              "UART (USB 0403:6001, S/N A50285BI). Use it with --port " +
                  FtdiById + ".");
    EXPECT_EQ(adapterHint("/dev/null", {ftdi()}, packTexts("english")), "");
    EXPECT_EQ(adapterHint("/dev/kd72-test-unplugged", {motherboardPort()}, packTexts("english")), "");
}

}  // namespace
}  // namespace kd72
