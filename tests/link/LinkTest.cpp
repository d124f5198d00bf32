// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ScriptedLine.h"
#include "link/Link.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;
using test::ScriptedLine;

// Drives Link against a ScriptedLine on a FakeClock, so every wait is measured in virtual time and
// each reply arrives a set delay after its request. The cases check how single-head mode drops the
// echo of the frame just sent, how long SendAndWait waits in default and fast modes, and what
// happens with late, partial or missing replies. Port reset and cancel are checked as well. The
// bytes helper turns hex into raw bytes by popping the check byte that HexToFrame appends.
Bytes bytes(std::string_view hex)
{
    Bytes b = HexToFrame(hex);
    b.pop_back();
    return b;
}

struct EchoCase {
    const char* name;
    bool singleHead;
    std::vector<std::string> chunks;  // what arrives after "0600" was sent (echo 060006)
    std::string reply;
    int echoSkip;
};

class ReceiveHandlerTest : public testing::TestWithParam<EchoCase> {};

TEST_P(ReceiveHandlerTest, DropsTheEchoItRecognises)
{
    const EchoCase& c = GetParam();
    FakeClock clock;
    ScriptedLine silent(clock, {});
    Link link(silent, clock, {.singleHead = c.singleHead});
    link.SendAndWait("0600", 70);
    // Sending 0600 sets the skip to 6, the hex length of its echo 060006, before anything arrives;
    // this holds in both modes.
    ASSERT_EQ(link.EchoSkip(), 6);
    for (const std::string& chunk : c.chunks)
        link.receive(bytes(chunk));
    EXPECT_EQ(link.ReplyHex(), c.reply);
    EXPECT_EQ(link.EchoSkip(), c.echoSkip);
}

// Once the whole echo is seen, the skip falls to 0 and bytes ahead of it are dropped, as with
// FFFF17 before a split echo; bytes after it, and later chunks, are kept unchanged. While the echo
// is incomplete, FF0600 is kept as it came and the skip stays 6. In dual-head mode nothing is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Echo, ReceiveHandlerTest,
    // clang-format off
    testing::Values(EchoCase{"EchoAndReplyTogether", true, {"060006090009"}, "090009", 0},
                    EchoCase{"EchoAloneIsNoReply", true, {"060006"}, "", 0},
                    EchoCase{"EchoThenReply", true, {"060006", "060006"}, "060006", 0},
                    EchoCase{"EchoInPieces", true, {"06", "00", "06090009"}, "090009", 0},
                    EchoCase{"LaterBytesAppendedUnchanged", true, {"0600060A", "060006"}, "0A060006", 0},
                    EchoCase{"LateByteInFrontOfTheEcho", true, {"06", "060006", "060006"}, "060006", 0},
                    EchoCase{"LateReplyInFrontOfASplitEcho", true, {"FFFF17", "0600", "06090009"}, "090009", 0},
                    EchoCase{"EchoNotYetComplete", true, {"FF0600"}, "FF0600", 6},
                    EchoCase{"DualHeadKeepsEverything", false, {"060006", "090009"}, "060006090009", 6}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkTest, DefaultWaitLastsItsFullTimeAndKeepsTheReply)
{
    FakeClock clock;
    ScriptedLine line(clock, {"060006"});
    Link link(line, clock, {});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(line.sent, std::vector<std::string>{"060006"});
    EXPECT_EQ(link.ReplyHex(), "060006");
    // The default wait runs the full 70 ms even though the reply came at 10 ms.
    EXPECT_EQ(clock.now(), Micros(70ms));
}

TEST(LinkTest, FastWaitEndsWithTheCompleteReply)
{
    FakeClock clock;
    ScriptedLine line(clock, {"060006", ""});
    Link link(line, clock, {.fast = true});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(link.ReplyHex(), "060006");
    // Fast mode returns at 10 ms, as soon as the complete frame is in.
    EXPECT_EQ(clock.now(), Micros(10ms));
    // No answer: the wait runs on to the bound for late replies.
    link.SendAndWait("0600", 70);
    EXPECT_EQ(clock.now(), Micros(10ms) + std::chrono::milliseconds(LateReplyBoundMs));
}

TEST(LinkTest, FastWaitInSingleHeadModeIsNotFooledByTheEcho)
{
    // The echo of "0600" is itself a complete 3-byte frame, and the very
    // reply that request waits for; alone it is no reply.
    FakeClock clock;
    // With echo on, the far end returns only the echo and no reply, and fast mode must not take
    // that complete frame for the answer.
    ScriptedLine line(clock, {""}, true);
    Link link(line, clock, {.singleHead = true, .fast = true});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(clock.now(), Micros(std::chrono::milliseconds(LateReplyBoundMs)));
    EXPECT_EQ(link.ReplyHex(), "");
}

struct LateCase {
    const char* name;
    bool fast;
    std::string reply;  // what arrives `after` the request
    std::chrono::milliseconds after;
    std::string replyHex;  // what is judged
    std::chrono::milliseconds waited;
};

class LateReplyTest : public testing::TestWithParam<LateCase> {};

// A wait that finds no complete reply goes on until one is in, until the line
// has been quiet a while after part of one, or until the bound.
TEST_P(LateReplyTest, WaitsForTheReplyUpToTheBound)
{
    const LateCase& c = GetParam();
    FakeClock clock;
    ScriptedLine line(clock, {c.reply});
    line.replyDelay = c.after;
    Link link(line, clock, {.fast = c.fast});
    // Worked rows: in default mode a reply at 120 ms ends the wait at 120 ms, past the 70 ms asked
    // for. A reply at 600 ms is past the 500 ms bound and is lost. A partial frame ends the wait
    // 150 ms after it arrived, at 250 or 160 ms.
    link.SendAndWait("0600", 70);
    EXPECT_EQ(link.ReplyHex(), c.replyHex);
    EXPECT_EQ(clock.now(), Micros(c.waited));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Waits, LateReplyTest,
    testing::Values(LateCase{"InTimeDefault", false, "060006", 10ms, "060006", 70ms},
                    LateCase{"InTimeFast", true, "060006", 10ms, "060006", 10ms},
                    LateCase{"LateDefault", false, "060006", 120ms, "060006", 120ms},
                    LateCase{"LateFast", true, "060006", 400ms, "060006", 400ms},
                    LateCase{"BeyondTheBound", false, "060006", 600ms, "", 500ms},
                    LateCase{"CutShortEndsWhenQuiet", false, "0600", 100ms, "0600", 250ms},
                    LateCase{"CutShortInTimeEndsWhenQuiet", true, "0600", 10ms, "0600", 160ms}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LinkTest, PortResetClosesAndReopensWithTwoWaits)
{
    FakeClock clock;
    ScriptedLine line(clock, {});
    Link link(line, clock, {});
    // resetPort leaves the line open again, and the clock moves 300 ms for its two waits together.
    link.resetPort();
    EXPECT_TRUE(line.isOpen());
    EXPECT_EQ(clock.now(), Micros(300ms));
}

TEST(LinkTest, CancelEndsTheWaitButTheEndOfLinkIsStillSent)
{
    FakeClock clock;
    ScriptedLine line(clock, {});
    Link link(line, clock, {});
    // Cancelling first makes SendAndWait throw LinkInterrupted with cause Cancelled before it
    // sends anything. The only frame on the line is the end-of-link frame, 64016F0A.
    link.cancel();
    try {
        link.SendAndWait("0600", 70);
        FAIL() << "no interruption";
    } catch (const LinkInterrupted& stop) {
        EXPECT_EQ(stop.cause, LinkInterrupted::Cause::Cancelled);
    }
    link.endOfLink();
    EXPECT_EQ(line.sent, std::vector<std::string>{"64016F0A"});
}

}  // namespace
}  // namespace kd72
