// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "ScriptedLine.h"
#include "link/BlockExchange.h"
#include "link/MemoryMap.h"
#include "link/ReplyTests.h"

namespace kd72 {
namespace {

using test::ScriptedLine;

// Runs each BlockExchange operation against a ScriptedLine that answers from a list, and checks
// whether the operation succeeds and how many frames it sent, one per attempt. The rows show, for
// each kind of request, which replies repeat it, which fail it at once, and the cap of 50
// attempts. Wrong is a complete frame with a correct check byte that matches no expected reply.
const std::string Ack(AcknowledgeReply);
const std::string Busy(BusyReply);
const std::string Ident(IdentificationReply);
const std::string Wrong = "150015";

std::string dataReply(std::string_view request)
{
    // substr(4, 4) takes the address after the 5203 header of a read request; sixteen bytes AA are
    // then framed under that address with their check byte.
    return BytesToHex(HexToFrame("5712" + std::string(request.substr(4, 4)) + std::string(32, 'A')));
}

std::string damaged(std::string reply)
{
    // Changes the last digit of the check byte to 0, or to 1 if it was 0, so the frame keeps its
    // length but fails its check.
    reply.back() = reply.back() == '0' ? '1' : '0';
    return reply;
}

const std::string Limits = dataReply(readRequest(BandLimitsAddress));
const std::string Channel7 = dataReply(channelReadRequest(7));

enum class Request { Handshake, ReadRecord, ReadChannel, WriteRecord, WriteChannel };

struct RetryCase {
    const char* name;
    Request request;
    std::vector<std::string> replies;
    bool succeeds;
    std::size_t sends;
};

// The record cases use the band limits for reads and the settings for writes.
void perform(BlockExchange& exchange, Request request)
{
    switch (request) {
    case Request::Handshake:
        exchange.handshake(DefaultAccessCode);
        break;
    case Request::ReadRecord:
        exchange.readRecord(readRequest(BandLimitsAddress), TransferStep::BandLimits);
        break;
    case Request::ReadChannel:
        exchange.readChannel(7);
        break;
    case Request::WriteRecord:
        exchange.writeRecord(settingsWriteFrame(std::string(32, '0')), TransferStep::Settings);
        break;
    case Request::WriteChannel:
        exchange.writeChannel(7, std::string(32, 'F'));
        break;
    }
}

class RetryTableTest : public testing::TestWithParam<RetryCase> {};

TEST_P(RetryTableTest, RepeatsOrFailsAsTheTableSays)
{
    const RetryCase& c = GetParam();
    FakeClock clock;
    ScriptedLine line(clock, c.replies);
    Link link(line, clock, {});
    BlockExchange exchange(link);
    bool succeeded = true;
    try {
        perform(exchange, c.request);
    } catch (const TransferFailure&) {
        // Failure shows as a thrown TransferFailure rather than a return value.
        succeeded = false;
    }
    EXPECT_EQ(succeeded, c.succeeds);
    // For example, a handshake identified on the sixth attempt and then acknowledged sends 7
    // frames.
    EXPECT_EQ(line.sent.size(), c.sends);
}

// Scripts longer than the attempts allowed show that the exchange stops before using every reply.
std::vector<std::string> times(int n, const std::string& reply)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), reply);
}

std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Worked rows: a channel read answered Wrong, Busy, then silence fails after 3 sends, because busy
// does not use up the single repeat and silence counts as the second wrong reply.
// AcknowledgeBusyForever sends 51 frames: one handshake frame plus 50 acknowledge attempts.
INSTANTIATE_TEST_SUITE_P(
    Rows, RetryTableTest,
    // clang-format off
    testing::Values(
        // Handshake: six attempts, busy or wrong alike; the reply is compared whole.
        RetryCase{"HandshakeSixthAttemptIdentifies", Request::Handshake, then(times(5, Busy), {Ident, Ack}), true, 7},
        RetryCase{"HandshakeNeverIdentified", Request::Handshake, times(8, Wrong), false, 6},
        RetryCase{"HandshakeOneLetterDifferent", Request::Handshake,
                  times(8, BytesToHex(HexToFrame("06066D657276696C"))), false, 6},
        RetryCase{"HandshakeExtraByte", Request::Handshake, times(8, Ident + "00"), false, 6},
        // "0600": busy repeats, anything else fails.
        RetryCase{"AcknowledgeAfterThreeBusy", Request::Handshake, {Ident, Busy, Busy, Busy, Ack}, true, 5},
        RetryCase{"AcknowledgeWrong", Request::Handshake, {Ident, Wrong}, false, 2},
        RetryCase{"AcknowledgeSilent", Request::Handshake, {Ident, ""}, false, 2},
        // Band limits, settings, password reads: busy and check byte repeat, wrong fails at once.
        RetryCase{"RecordReadBusyRepeats", Request::ReadRecord, {Busy, Busy, Limits}, true, 3},
        RetryCase{"RecordReadCheckByteRepeats", Request::ReadRecord, {damaged(Limits), Limits}, true, 2},
        RetryCase{"RecordReadWrongFails", Request::ReadRecord, {Ack, Limits}, false, 1},
        RetryCase{"RecordReadSilenceFails", Request::ReadRecord, {"", Limits}, false, 1},
        // Channel reads: a wrong reply is repeated once; busy and check byte do not count.
        RetryCase{"ChannelReadOneWrongRepeats", Request::ReadChannel, {Wrong, Channel7}, true, 2},
        RetryCase{"ChannelReadTwoWrongFail", Request::ReadChannel, {Wrong, Busy, "", Channel7}, false, 3},
        RetryCase{"ChannelReadCheckByteNotCounted", Request::ReadChannel,
                  {Wrong, damaged(Channel7), damaged(Channel7), Channel7}, true, 4},
        RetryCase{"ChannelReadLateReplyRunTogether", Request::ReadChannel, {Channel7 + Channel7, Channel7}, true, 2},
        // Settings and password writes: only the acknowledgement will do.
        RetryCase{"RecordWriteBusyRepeats", Request::WriteRecord, {Busy, Ack}, true, 2},
        RetryCase{"RecordWriteWrongFails", Request::WriteRecord, {Wrong, Ack}, false, 1},
        RetryCase{"RecordWriteDamagedAckFails", Request::WriteRecord, {damaged(Ack), Ack}, false, 1},
        // Channel writes: busy repeats, a wrong reply is repeated once.
        RetryCase{"ChannelWriteBusyRepeats", Request::WriteChannel, {Busy, Busy, Ack}, true, 3},
        RetryCase{"ChannelWriteOneWrongRepeats", Request::WriteChannel, {"", Ack}, true, 2},
        RetryCase{"ChannelWriteTwoWrongFail", Request::WriteChannel, {Wrong, Busy, Wrong, Ack}, false, 3},
        // Nothing repeats forever.
        RetryCase{"BusyFiftyTimesFails", Request::ReadRecord, times(60, Busy), false, 50},
        RetryCase{"CheckByteFiftyTimesFails", Request::ReadChannel, times(60, damaged(Channel7)), false, 50},
        RetryCase{"AcknowledgeBusyForeverFails", Request::Handshake, then({Ident}, times(60, Busy)), false, 51},
        RetryCase{"ChannelWriteBusyForeverFails", Request::WriteChannel, times(60, Busy), false, 50}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RowRetryCountTest, StartsAgainAtTwoAfterEveryChannel)
{
    FakeClock clock;
    // Each channel write gets its own single repeat: channel 1 spends it on Wrong, and channel 2
    // still succeeds after its own Wrong.
    ScriptedLine line(clock, {Wrong, Ack, Wrong, Ack});
    Link link(line, clock, {});
    BlockExchange exchange(link);
    exchange.writeChannel(1, std::string(32, 'F'));
    EXPECT_NO_THROW(exchange.writeChannel(2, std::string(32, 'F')));
}

}  // namespace
}  // namespace kd72
