// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kd72 {

// A serial port the system knows, as port discovery describes it.
struct SerialPortInfo {
    std::string device;    // "/dev/ttyUSB0"
    std::string byIdName;  // "/dev/serial/by-id/usb-FTDI_…-if00-port0"; empty when the system gives none
    int usbVendor = -1;    // -1: not on USB
    int usbProduct = -1;
    std::string manufacturer;
    std::string product;
    std::string serialNumber;
    std::string description;  // the system's own words for a port that has no USB strings

    bool isUsb() const { return usbVendor >= 0; }
    bool operator==(const SerialPortInfo&) const = default;
};

// What a person recognises the port by: "FTDI FT232R USB UART (USB 0403:6001,
// S/N A50285BI)" for an adapter, the system's description otherwise, the
// device's name when there is neither.
std::string portTitle(const SerialPortInfo& port);

// The name to keep for the port: the /dev/serial/by-id name, which stays the
// same whichever socket the adapter is plugged into, else the device.
const std::string& preferredName(const SerialPortInfo& port);

}  // namespace kd72
