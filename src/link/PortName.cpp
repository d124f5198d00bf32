// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PortName.h"

namespace kd72 {

std::string portDevice(std::string_view port, const std::array<std::string, 4>& comDevices)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The name must be exactly four characters long, so "COM10" and "COM0" pass through unchanged
    // as paths, while "com2" picks comDevices[1].
    if (port.size() == 4 && upper(port[0]) == 'C' && upper(port[1]) == 'O' && upper(port[2]) == 'M' && port[3] >= '1' &&
        port[3] <= '4')
        return comDevices[static_cast<std::size_t>(port[3] - '1')];
    return std::string(port);
}

}  // namespace kd72
