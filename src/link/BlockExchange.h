// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/UserMessage.h"
#include "link/Link.h"
#include "link/TransferResult.h"

namespace kd72 {

// A transfer step that could not be completed; ends the transfer as failed.
class TransferFailure : public std::runtime_error {
public:
    explicit TransferFailure(UserMessage reason) : std::runtime_error("transfer failed"), reason(std::move(reason)) {}
    UserMessage reason;
};

// A request answered busy or with a damaged frame this many times in a row
// fails the transfer: a radio stuck in that state would otherwise hold the
// program forever.
inline constexpr int MaxSendsPerRequest = 50;

// The radio's handshake and its block reads and writes, each with its reply
// tests and repeat rules. Remembers which step it is at, for the report.
class BlockExchange {
public:
    explicit BlockExchange(Link& link) : link_(link) {}

    // Identification (six attempts) and the acknowledgement after it.
    void handshake(std::string_view accessCode);

    // The data digits of the band limits, settings or password record.
    std::string readRecord(std::string_view request, TransferStep step);
    // The 32 data digits of channel n.
    std::string readChannel(int channel);
    // Settings or password record: only the acknowledgement will do.
    void writeRecord(std::string_view frame, TransferStep step);
    void writeChannel(int channel, std::string_view record);

    void enter(TransferStep step, int channel = 0);
    TransferStep step() const { return step_; }
    int channel() const { return channel_; }

private:
    enum class Verdict { Accept, Repeat, Strike, Fail };
    template <class Judge>
    void exchange(std::string_view request, int waitMs, Judge judge);

    Link& link_;
    int rowRetries_ = 2;  // wrong replies one channel may get
    TransferStep step_ = TransferStep::None;
    int channel_ = 0;
};

}  // namespace kd72
