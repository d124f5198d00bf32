// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "link/SerialPortInfo.h"

namespace kd72 {

// Whether the device the settings give for a COM port (a device, a
// /dev/serial/by-id name or another link to it) is `port`.
bool namesPort(const std::string& configured, const SerialPortInfo& port);

// Which of COM1 to COM4 `port` is, 0 when none.
int comNumberOf(const SerialPortInfo& port, const std::array<std::string, 4>& comDevices);

// What one COM port means here: its device, and the port found there.
struct ComDevice {
    std::string device;                  // as the settings name it
    std::optional<SerialPortInfo> port;  // the detected port it names
    bool present = false;                // the device exists (a pseudo-terminal is found by no discovery)
};
ComDevice comDevice(const std::string& configured, const std::vector<SerialPortInfo>& ports);

// The one USB serial adapter among `ports`; nullopt when there is none or more.
std::optional<SerialPortInfo> soleUsbAdapter(const std::vector<SerialPortInfo>& ports);

// The adapter to offer when the device of a COM port is missing: the only
// USB serial adapter plugged in; nullopt when the device is there, or there
// is no adapter or more than one to choose from.
std::optional<SerialPortInfo> adapterInstead(const std::string& configured, const std::vector<SerialPortInfo>& ports);

}  // namespace kd72
