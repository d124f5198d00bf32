// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "link/ComPorts.h"
#include "link/SerialPortInfo.h"
#include "link/StableNames.h"
#include "support/SamplePorts.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using test::builtInPort;
using test::changed;
using test::TempFolder;
using test::usbAdapter;

// Checks the serial-port helpers: the title shown for a port, its preferred name, and the stable
// by-id names found in a folder of links. It also checks how a configured COM port name is matched
// against discovered ports, judged present, numbered, or replaced by a lone USB adapter. Ports
// come from the sample builders, and the fixture builds a fake device folder so that links and
// missing devices can be tested without hardware.
struct TitleCase {
    const char* name;
    SerialPortInfo port;
    const char* title;
};

class PortTitleTest : public testing::TestWithParam<TitleCase> {};

// The title joins maker and product, without doubling a product that already begins with the
// maker, then adds the USB numbers and any serial number in parentheses. Without those strings,
// the description or the bare USB numbers stand in. A built-in port uses its description, or else
// its device file name.
TEST_P(PortTitleTest, SaysWhatThePortIs) { EXPECT_EQ(portTitle(GetParam().port), GetParam().title); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PortTitleTest,
    testing::Values(
        TitleCase{"Adapter", usbAdapter("/dev/ttyUSB0"), "FTDI FT232R USB UART (USB 0403:6001, S/N A50285BI)"},
        TitleCase{"ProductRepeatsMaker", changed(usbAdapter("/dev/ttyUSB0"), [](SerialPortInfo& p) { p.product = "FTDI FT232R"; }), "FTDI FT232R (USB 0403:6001, S/N A50285BI)"},
        TitleCase{"NoSerialNumber", changed(usbAdapter("/dev/ttyUSB0"), [](SerialPortInfo& p) { p.serialNumber.clear(); }), "FTDI FT232R USB UART (USB 0403:6001)"},
        TitleCase{"OnlyProduct", changed(usbAdapter("/dev/ttyUSB0"), [](SerialPortInfo& p) { p.manufacturer.clear(); }), "FT232R USB UART (USB 0403:6001, S/N A50285BI)"},
        TitleCase{"NoStringsButDescription", changed(usbAdapter("/dev/ttyACM0"), [](SerialPortInfo& p) { p.manufacturer.clear(); p.product.clear(); p.serialNumber.clear(); p.description = "CDC ACM"; }), "CDC ACM (USB 0403:6001)"},
        TitleCase{"NoStringsAtAll", changed(usbAdapter("/dev/ttyACM0"), [](SerialPortInfo& p) { p.manufacturer.clear(); p.product.clear(); p.serialNumber.clear(); }), "USB 0403:6001"},
        TitleCase{"BuiltInWithDescription", builtInPort("/dev/ttyS0", "Motherboard serial port"), "Motherboard serial port"},
        TitleCase{"BuiltInBare", builtInPort("/dev/ttyS0"), "ttyS0"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PreferredNameTest, KeepsTheNameThatDoesNotMove)
{
    // A by-id link is preferred when the port has one; otherwise the device path is used.
    EXPECT_EQ(preferredName(usbAdapter("/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI-if00")),
              "/dev/serial/by-id/usb-FTDI-if00");
    EXPECT_EQ(preferredName(usbAdapter("/dev/ttyUSB0")), "/dev/ttyUSB0");
}

// A folder that stands in for /dev: two "devices" and a by-id folder of links to them.
class FakeDevices : public testing::Test {
protected:
    void SetUp() override
    {
        // The devices are empty files, and a self link to the folder gives a second path to them.
        // The by-id links include two to one device, one to a device that does not exist, and one
        // plain file.
        fs::create_directories(dev.path() / "by-id");
        test::writeBytes(device("ttyUSB0"), "");
        test::writeBytes(device("ttyUSB1"), "");
        fs::create_directory_symlink(dev.path(), dev.path() / "self");
        fs::create_symlink("../ttyUSB0", link("usb-FTDI_FT232R_A50285BI-if00-port0"));
        fs::create_symlink("../ttyUSB1", link("usb-Prolific_PL2303-if00-port0"));
        fs::create_symlink("../ttyUSB1", link("usb-Prolific_PL2303-alias"));
        fs::create_symlink("../ttyUSB7", link("usb-gone-if00-port0"));
        test::writeBytes(link("not-a-link"), "");
    }

    // Device paths are made canonical so they match the resolved targets of the links in the
    // expected results.
    std::string device(const std::string& name) const { return fs::canonical(dev.path()).string() + "/" + name; }
    std::string link(const std::string& name) const { return dev.file("by-id/" + name); }

    TempFolder dev;
};

TEST_F(FakeDevices, StableNamesFollowTheLinksToTheirDevices)
{
    // The dangling link and the plain file give no entry, and the alias link wins because "a"
    // sorts before "i". A folder that does not exist yields an empty map.
    const std::map<std::string, std::string> expected{
        {device("ttyUSB0"), link("usb-FTDI_FT232R_A50285BI-if00-port0")},
        // Two links to one device: the first by name, the same on every run.
        {device("ttyUSB1"), link("usb-Prolific_PL2303-alias")},
    };
    EXPECT_EQ(stableNames(dev.file("by-id")), expected);
    EXPECT_TRUE(stableNames(dev.file("no-such-folder")).empty());
}

TEST_F(FakeDevices, ComPortNamesAPortByDeviceStableNameOrAnyLink)
{
    const SerialPortInfo port = usbAdapter(device("ttyUSB0"), link("usb-FTDI_FT232R_A50285BI-if00-port0"));
    struct Case {
        std::string configured;
        bool names;
    };
    // A configured name matches when it is the device, its stable link, or another path leading to
    // the same device. A link to a device that is gone, another device, and an empty name do not
    // match.
    const Case cases[] = {
        {device("ttyUSB0"), true},
        {link("usb-FTDI_FT232R_A50285BI-if00-port0"), true},
        {dev.file("self/ttyUSB0"), true},
        {device("ttyUSB1"), false},
        {link("usb-gone-if00-port0"), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesPort(c.configured, port), c.names) << c.configured;
}

TEST_F(FakeDevices, ComDeviceIsPresentWhenFoundOrWhenItsDeviceExists)
{
    const std::vector<SerialPortInfo> ports{usbAdapter(device("ttyUSB0"), link("usb-FTDI_FT232R_A50285BI-if00-port0"))};

    // A name found among the ports returns that port. A name not found is still present if its
    // path exists, as ttyUSB1 does here; ttyUSB7 and the empty name are not present.
    const ComDevice found = comDevice(link("usb-FTDI_FT232R_A50285BI-if00-port0"), ports);
    EXPECT_EQ(found.port, ports[0]);
    EXPECT_TRUE(found.present);
    // A pseudo-terminal is found by no discovery, yet it is there.
    const ComDevice undiscovered = comDevice(device("ttyUSB1"), ports);
    EXPECT_EQ(undiscovered.port, std::nullopt);
    EXPECT_TRUE(undiscovered.present);
    const ComDevice missing = comDevice(device("ttyUSB7"), ports);
    EXPECT_EQ(missing.port, std::nullopt);
    EXPECT_FALSE(missing.present);
    EXPECT_FALSE(comDevice("", ports).present);
}

TEST(ComNumberTest, IsTheFirstComPortThatNamesThePort)
{
    const SerialPortInfo port = usbAdapter("/dev/ttyUSB3", "/dev/serial/by-id/usb-x");
    // The number is 1-based: the second entry names the port through its stable link, so 2 is
    // returned ahead of the device path in third place, and 0 means no entry names it.
    EXPECT_EQ(comNumberOf(port, {"/dev/ttyUSB0", "/dev/serial/by-id/usb-x", "/dev/ttyUSB3", ""}), 2);
    EXPECT_EQ(comNumberOf(port, {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2", ""}), 0);
}

struct AdapterCase {
    const char* name;
    std::vector<SerialPortInfo> ports;
    std::optional<std::string> offered;  // the device of the adapter offered
};

class AdapterInsteadTest : public testing::TestWithParam<AdapterCase> {};

TEST_P(AdapterInsteadTest, OffersOnlyTheOneUsbAdapter)
{
    // The configured device does not exist, so an adapter is offered only when exactly one USB
    // adapter is among the ports. Built-in ports are ignored, and two adapters give none.
    const auto adapter = adapterInstead("/dev/kd72-test-no-such-device", GetParam().ports);
    EXPECT_EQ(adapter ? std::optional(adapter->device) : std::nullopt, GetParam().offered);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, AdapterInsteadTest,
    testing::Values(
        AdapterCase{"NoPorts", {}, std::nullopt},
        AdapterCase{"OneAdapter", {usbAdapter("/dev/ttyUSB1")}, "/dev/ttyUSB1"},
        AdapterCase{"OneAdapterBesideBuiltInPorts", {builtInPort("/dev/ttyS0"), usbAdapter("/dev/ttyUSB1"), builtInPort("/dev/ttyS1")}, "/dev/ttyUSB1"},
        AdapterCase{"OnlyBuiltInPorts", {builtInPort("/dev/ttyS0")}, std::nullopt},
        AdapterCase{"TwoAdapters", {usbAdapter("/dev/ttyUSB0"), usbAdapter("/dev/ttyUSB1")}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FakeDevices, NoAdapterIsOfferedWhileTheComPortsDeviceIsThere)
{
    // While the configured device exists, whether ttyUSB1 or ttyUSB0, nothing is offered; only the
    // missing ttyUSB7 brings the single adapter forward.
    const std::vector<SerialPortInfo> ports{usbAdapter(device("ttyUSB0"))};
    EXPECT_EQ(adapterInstead(device("ttyUSB1"), ports), std::nullopt);
    EXPECT_EQ(adapterInstead(device("ttyUSB0"), ports), std::nullopt);
    EXPECT_EQ(adapterInstead(device("ttyUSB7"), ports), ports[0]);
}

}  // namespace
}  // namespace kd72
