// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

#include "base/UserMessage.h"
#include "link/Clock.h"
#include "link/Frame.h"

namespace kd72 {

// 10 bits a byte at 9600 baud.
inline constexpr Micros ByteTime9600{1042};

// What one wait on the line brought.
struct Received {
    enum class Kind {
        Data,     // `bytes` holds what arrived, in order
        Timeout,  // nothing arrived in time
        Woken,    // wake() was called
        Failed,   // the device failed or vanished (cable pulled)
    };
    Kind kind = Kind::Timeout;
    Bytes bytes;
    UserMessage error;  // for Failed: what happened to the device
};

// A serial port as the link needs it: 9600 baud 8N1, bytes out, bytes in.
class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens the port; nullopt on success, otherwise why it cannot be opened.
    virtual std::optional<UserMessage> open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Queues the bytes for sending; false when the device failed.
    virtual bool send(std::span<const std::uint8_t> bytes) = 0;
    // Blocks, without spinning, until bytes arrive, `timeout` runs out, wake()
    // is called or the device fails.
    virtual Received receive(Micros timeout) = 0;
    // Blocks until everything sent has left the port (at most a few ms).
    virtual void drain() = 0;
    // Ends the current or next receive() early; callable from any thread.
    virtual void wake() = 0;
};

}  // namespace kd72
