// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/SerialPortInfo.h"

#include <cstdio>

namespace kd72 {

namespace {

// Masks to 16 bits and pads to four lowercase digits, so 0x403 becomes "0403".
std::string hex4(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
    return text;
}

}  // namespace

std::string portTitle(const SerialPortInfo& port)
{
    // Without USB details the title is the description, else the last path part: "/dev/ttyS0"
    // gives "ttyS0".
    if (!port.isUsb()) {
        if (!port.description.empty())
            return port.description;
        const auto slash = port.device.find_last_of('/');
        return slash == std::string::npos ? port.device : port.device.substr(slash + 1);
    }
    std::string title = port.manufacturer;
    // Some adapters repeat the maker in the product string.
    if (!port.product.empty() && port.product.find(port.manufacturer) == std::string::npos)
        title += (title.empty() ? "" : " ") + port.product;
    else if (!port.product.empty())
        title = port.product;
    if (title.empty())
        title = port.description;
    std::string ids = "USB " + hex4(port.usbVendor) + ":" + hex4(port.usbProduct);
    if (!port.serialNumber.empty())
        ids += ", S/N " + port.serialNumber;
    // The USB IDs always appear: alone when there is no title, otherwise in parentheses after it.
    return title.empty() ? ids : title + " (" + ids + ")";
}

// Returns a reference into `port`, so it stays valid only while that port lives.
const std::string& preferredName(const SerialPortInfo& port)
{
    return port.byIdName.empty() ? port.device : port.byIdName;
}

}  // namespace kd72
