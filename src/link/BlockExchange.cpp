// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/BlockExchange.h"

#include "base/MessageIds.h"
#include "link/MemoryMap.h"
#include "link/ReplyTests.h"

namespace kd72 {

namespace {

// Identification sends, each waiting ShortWaitMs for a reply.
constexpr int HandshakeAttempts = 6;
constexpr int ShortWaitMs = 70;  // handshake, acknowledgement
constexpr int BlockWaitMs = 80;  // read requests and write frames
// Wrong replies one channel may get before the transfer fails; rowRetries_ is reset to this after
// each success.
constexpr int RowRetryCount = 2;

UserMessage replyForReport(std::string_view reply)
{
    // An empty reply is reported as no reply, not as an unexpected one.
    if (reply.empty())
        return {IdNoReply};
    constexpr std::size_t shown = 24;
    // Only the first 24 hex characters go into the message, with "..." added when the reply is
    // longer.
    return {IdUnexpectedReply, {std::string(reply.substr(0, shown)) + (reply.size() > shown ? "..." : "")}};
}

}  // namespace

template <class Judge>
void BlockExchange::exchange(std::string_view request, int waitMs, Judge judge)
{
    // Repeat and Strike verdicts both count toward MaxSendsPerRequest.
    for (int sends = 1;; ++sends) {
        link_.SendAndWait(request, waitMs);
        const std::string& reply = link_.ReplyHex();
        switch (judge(reply)) {
        case Verdict::Accept:
            return;
        case Verdict::Fail:
            throw TransferFailure(replyForReport(reply));
        case Verdict::Strike:
            // rowRetries_ carries over between requests until a success resets it, so with
            // RowRetryCount 2 the second wrong reply fails the transfer.
            if (--rowRetries_ == 0)
                throw TransferFailure(UserMessage{IdTwoWrongReplies, {replyForReport(reply)}});
            break;
        case Verdict::Repeat:
            break;
        }
        // Tested after the verdict, so a reply accepted on the 50th send still succeeds.
        if (sends == MaxSendsPerRequest)
            throw TransferFailure(UserMessage{IdNoUsableReply, {MaxSendsPerRequest}});
    }
}

void BlockExchange::enter(TransferStep step, int channel)
{
    step_ = step;
    channel_ = channel;
}

void BlockExchange::handshake(std::string_view accessCode)
{
    enter(TransferStep::Handshake);
    const std::string request = handshakeRequest(accessCode);
    bool identified = false;
    // Identification does not go through exchange: a wrong reply is simply sent again, up to six
    // times, with no strike counted.
    for (int attempt = 0; attempt < HandshakeAttempts && !identified; ++attempt) {
        link_.SendAndWait(request, ShortWaitMs);
        identified = link_.ReplyHex() == IdentificationReply;
    }
    if (!identified)
        throw TransferFailure(UserMessage{IdRadioNotIdentified});

    enter(TransferStep::Acknowledge);
    exchange(AcknowledgeRequest, ShortWaitMs, [](std::string_view reply) {
        if (reply == AcknowledgeReply)
            return Verdict::Accept;
        return reply == BusyReply ? Verdict::Repeat : Verdict::Fail;
    });
    // Starts the channel steps with a full count of wrong replies.
    rowRetries_ = RowRetryCount;
}

std::string BlockExchange::readRecord(std::string_view request, TransferStep step)
{
    enter(step);
    // Here any reply that is not data fails at once, unlike readChannel, which counts it as a
    // strike.
    exchange(request, BlockWaitMs, [request](std::string_view reply) {
        if (reply == BusyReply)
            return Verdict::Repeat;
        if (!isDataKind(reply))
            return Verdict::Fail;
        return isSoundDataReply(reply, request) ? Verdict::Accept : Verdict::Repeat;
    });
    // ReplyHex still holds the accepted reply, since exchange returns right after judging it.
    return std::string(dataDigits(link_.ReplyHex()));
}

std::string BlockExchange::readChannel(int channel)
{
    enter(TransferStep::Channel, channel);
    const std::string request = channelReadRequest(channel);
    // A reply that is not data costs a strike; data that fails isSoundDataReply is sent again
    // without one.
    exchange(request, BlockWaitMs, [&request](std::string_view reply) {
        if (reply == BusyReply)
            return Verdict::Repeat;
        if (!isDataKind(reply))
            return Verdict::Strike;
        return isSoundDataReply(reply, request) ? Verdict::Accept : Verdict::Repeat;
    });
    // Reset only after a success, so each channel gets its own two wrong replies.
    rowRetries_ = RowRetryCount;
    return std::string(dataDigits(link_.ReplyHex()));
}

void BlockExchange::writeRecord(std::string_view frame, TransferStep step)
{
    enter(step);
    // Any reply other than acknowledge or busy fails the write at once.
    exchange(frame, BlockWaitMs, [](std::string_view reply) {
        if (reply == AcknowledgeReply)
            return Verdict::Accept;
        return reply == BusyReply ? Verdict::Repeat : Verdict::Fail;
    });
}

void BlockExchange::writeChannel(int channel, std::string_view record)
{
    enter(TransferStep::Channel, channel);
    // The frame is built once and the same frame is sent again on every repeat.
    exchange(channelWriteFrame(channel, record), BlockWaitMs, [](std::string_view reply) {
        if (reply == AcknowledgeReply)
            return Verdict::Accept;
        return reply == BusyReply ? Verdict::Repeat : Verdict::Strike;
    });
    rowRetries_ = RowRetryCount;
}

}  // namespace kd72
