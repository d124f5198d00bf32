// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "link/MemoryMap.h"

namespace kd72 {

// The port a transfer is to use and how transfers run over it, from the
// window's Options menu or the command line, and the settings file.
struct PortSetup {
    int port = 1;             // COM1 to COM4, as the window numbers them
    std::string device{};     // the serial device behind that port
    bool singleHead = false;  // communication mode 12: the cable echoes every byte we send
    bool fast = false;        // a wait ends once its reply is complete
    bool verify = false;      // a write is read back and compared
    std::string accessCode = std::string(DefaultAccessCode);  // the handshake's hex text
};

}  // namespace kd72
