// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "link/FakeClock.h"
#include "link/Frame.h"
#include "link/SerialLine.h"

namespace kd72::test {

// A port whose far end answers every frame with the next reply of a script
// (hex; "" for silence), `replyDelay` after the frame, in virtual time.
// Records what was sent. With `echo` it behaves like a single-head cable.
class ScriptedLine final : public SerialLine {
public:
    ScriptedLine(FakeClock& clock, std::vector<std::string> replies, bool echo = false)
        : clock_(clock), replies_(replies.begin(), replies.end()), echo_(echo)
    {
    }

    std::optional<UserMessage> open() override
    {
        open_ = true;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    bool send(std::span<const std::uint8_t> bytes) override
    {
        sent.push_back(BytesToHex(bytes));
        std::string arriving = echo_ ? sent.back() : "";
        if (!replies_.empty()) {
            arriving += replies_.front();
            replies_.pop_front();
        }
        if (!arriving.empty())
            incoming_.push_back({clock_.now() + replyDelay, arriving});
        return true;
    }

    Received receive(Micros timeout) override
    {
        const Micros deadline = clock_.now() + timeout;
        if (incoming_.empty() || incoming_.front().at > deadline) {
            clock_.sleepUntil(deadline);
            return {Received::Kind::Timeout, {}, {}};
        }
        clock_.sleepUntil(incoming_.front().at);
        Bytes bytes = HexToFrame(incoming_.front().hex);
        bytes.pop_back();
        incoming_.pop_front();
        return {Received::Kind::Data, bytes, {}};
    }

    void drain() override {}
    void wake() override {}

    std::vector<std::string> sent;  // every frame, check byte included
    Micros replyDelay = std::chrono::milliseconds(10);

private:
    struct Pending {
        Micros at;
        std::string hex;
    };
    FakeClock& clock_;
    std::deque<std::string> replies_;
    std::deque<Pending> incoming_;
    bool echo_;
    bool open_ = true;
};

}  // namespace kd72::test
