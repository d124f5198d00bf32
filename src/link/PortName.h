// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kd72 {

// The device behind a port name: "COM1" to "COM4" (any case) are the devices
// the settings file gives for them; anything else is taken as a device path.
std::string portDevice(std::string_view port, const std::array<std::string, 4>& comDevices);

}  // namespace kd72
