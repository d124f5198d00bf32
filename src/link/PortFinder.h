// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "link/SerialPortInfo.h"

namespace kd72 {

// Lists the serial ports present now. The machine's ports come from the
// system; tests give a list of their own.
class PortFinder {
public:
    virtual ~PortFinder() = default;
    // Sorted by device name.
    virtual std::vector<SerialPortInfo> ports() const = 0;
};

// The ports the system reports (libserialport), with their /dev/serial/by-id names.
std::unique_ptr<PortFinder> systemPortFinder();

}  // namespace kd72
