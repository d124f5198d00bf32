// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "link/RadioWire.h"
#include "link/SimulatedRadio.h"

namespace kd72 {

// Serves the simulated radio on a new pseudo-terminal, so that any program
// (this one included) can open its device path as if it were a serial port.
class PtyServer {
public:
    // `memoryWritten` is called after every end of link that changed the radio's memory.
    PtyServer(SimulatedRadio& radio, WireOptions options, std::function<void(const RadioMemory&)> memoryWritten = {});
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the pseudo-terminal; "" on success, otherwise why not.
    std::string open();
    // The device path programs open, such as /dev/pts/3.
    const std::string& devicePath() const { return path_; }

    // Answers until `stop` is set (checked at least every 100 ms).
    void run(const std::atomic<bool>& stop);

private:
    SimulatedRadio& radio_;
    RadioWire wire_;
    std::function<void(const RadioMemory&)> memoryWritten_;
    std::string path_;
    int master_ = -1;
    int slave_ = -1;  // kept open so the terminal lives between the program's opens
};

}  // namespace kd72
