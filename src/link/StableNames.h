// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

namespace kd72 {

// The links in `folder` (such as /dev/serial/by-id) by the device each one
// leads to: "/dev/ttyUSB0" → "/dev/serial/by-id/usb-FTDI_…-port0". Empty
// when the folder is missing, as it is while no USB adapter is plugged in.
std::map<std::string, std::string> stableNames(const std::string& folder);

}  // namespace kd72
