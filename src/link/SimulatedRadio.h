// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/Clock.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "link/RadioMemory.h"

namespace kd72 {

// Misbehaviour the simulated radio can be told to show, for tests.
enum class Fault {
    Busy,            // "090009" instead of the answer; nothing stored
    WrongReply,      // 15 00 15 instead of the answer; nothing stored
    BadCheckByte,    // the answer with a damaged check byte
    Silence,         // no answer; nothing stored
    LateReply,       // the answer, `delay` late
    StalledReply,    // the answer, with a pause of `delay` after its first half
    TruncatedReply,  // the first half of the answer
    StoresAltered,   // a write acknowledged, but stored with its last byte changed
};

// The kinds of frame a fault rule may name.
inline constexpr std::uint8_t ReadRequestKind = 0x52;
inline constexpr std::uint8_t WriteFrameKind = 0x57;

// Which frames a fault hits: by position among all frames received (from 0),
// by the address a read request or write frame names, by the frame's kind
// (its first byte: 0x52 read request, 0x57 write frame), or all of them.
struct FaultRule {
    Fault fault = Fault::Busy;
    std::optional<int> request{};
    std::optional<unsigned> address{};
    int times = 1;                                  // how many matching frames; negative: every one
    Micros delay = std::chrono::milliseconds(200);  // LateReply, StalledReply
    std::optional<std::uint8_t> kind{};
};

struct SimulatedRadioOptions {
    int busyBeforeAck = 0;  // "090009" answers to "0600" before "060006"
    std::vector<FaultRule> faults;
    std::string accessCode = std::string(DefaultAccessCode);
};

// What the radio puts on the line for one frame, `delay` after the frame
// ended; with a stall, its bytes from `stallBefore` on come that much later.
struct Answer {
    Bytes bytes;
    Micros delay{0};
    std::size_t stallBefore = 0;
    Micros stall{0};
};

// The radio's side of the programming protocol: identification, the ready
// handshake, block reads and writes, end of link.
class SimulatedRadio {
public:
    explicit SimulatedRadio(RadioMemory memory = RadioMemory::factoryImage(), SimulatedRadioOptions options = {});

    // One byte from the cable; the answer when it completes a frame.
    std::optional<Answer> receiveByte(std::uint8_t byte);

    const RadioMemory& memory() const { return memory_; }
    // Every frame received with a sound check byte, as hex, check byte included.
    const std::vector<std::string>& frames() const { return frames_; }
    // True once after the end of a link that changed the memory.
    bool takeFinishedWrite();

private:
    enum class State { Idle, Identified, Programming };

    std::optional<Answer> answerFrame(const Bytes& frame);
    std::optional<Answer> normalAnswer(const Bytes& frame);
    const FaultRule* faultFor(int index, const Bytes& frame);

    RadioMemory memory_;
    SimulatedRadioOptions options_;
    State state_ = State::Idle;
    int busyLeft_ = 0;
    bool written_ = false;
    bool finishedWrite_ = false;
    Bytes pending_;
    std::vector<std::string> frames_;
};

}  // namespace kd72
