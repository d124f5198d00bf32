// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "link/SerialPortInfo.h"

namespace kd72::test {

// The stable name a common FTDI cable gets under /dev/serial/by-id.
inline const std::string FtdiById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";

// A USB serial adapter as libserialport describes a common FTDI cable.
inline SerialPortInfo usbAdapter(std::string device, std::string byId = {})
{
    SerialPortInfo port;
    port.device = std::move(device);
    port.byIdName = std::move(byId);
    port.usbVendor = 0x0403;
    port.usbProduct = 0x6001;
    port.manufacturer = "FTDI";
    port.product = "FT232R USB UART";
    port.serialNumber = "A50285BI";
    return port;
}

// A port of the machine itself: no USB ids, perhaps a description.
inline SerialPortInfo builtInPort(std::string device, std::string description = {})
{
    SerialPortInfo port;
    port.device = std::move(device);
    port.description = std::move(description);
    return port;
}

// The same port with one thing changed.
template <class Change>
SerialPortInfo changed(SerialPortInfo port, Change change)
{
    change(port);
    return port;
}

}  // namespace kd72::test
