// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "link/PortAccess.h"
#include "link/SerialPortInfo.h"
#include "locale/MessageTexts.h"

namespace kd72 {

// What `kd72 ports` prints: one line per serial port (its device, which of
// COM1 to COM4 it is, whether this user may open it, what it is and its
// stable name), then each COM port whose device is not there, and the
// dialout hint when a port may not be opened. A COM port's device that
// exists without being found (a pseudo-terminal) is listed like a port; a
// COM port without a device is left out.
std::vector<std::string> portsReport(const std::vector<SerialPortInfo>& ports,
                                     const std::array<std::string, 4>& comDevices,
                                     const std::function<PortAccess(const std::string& device)>& accessOf,
                                     const MessageTexts& texts);

// The line that says a port's missing device can be replaced by the one USB
// adapter plugged in, naming how; empty when there is no such adapter or the
// device is there.
std::string adapterHint(const std::string& device, const std::vector<SerialPortInfo>& ports, const MessageTexts& texts);

}  // namespace kd72
