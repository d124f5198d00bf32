#include <gtest/gtest.h>

#include "ScriptedLine.h"
#include "link/Link.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;
using test::ScriptedLine;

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

TEST_P(ReceiveHandlerTest, DropsTheEchoOnceMoreThanItHasArrived)
{
    const EchoCase& c = GetParam();
    FakeClock clock;
    ScriptedLine silent(clock, {});
    Link link(silent, clock, {.singleHead = c.singleHead});
    link.SendAndWait("0600", 70);
    ASSERT_EQ(link.EchoSkip(), 6);
    for (const std::string& chunk : c.chunks)
        link.receive(bytes(chunk));
    EXPECT_EQ(link.ReplyHex(), c.reply);
    EXPECT_EQ(link.EchoSkip(), c.echoSkip);
}

INSTANTIATE_TEST_SUITE_P(
    Echo, ReceiveHandlerTest,
    testing::Values(EchoCase{"EchoAndReplyTogether", true, {"060006090009"}, "090009", 0},
                    EchoCase{"EchoAloneStays", true, {"060006"}, "060006", 6},
                    EchoCase{"EchoThenReply", true, {"060006", "060006"}, "060006", 0},
                    EchoCase{"LaterBytesAppendedUnchanged", true, {"0600060A", "060006"}, "0A060006", 0},
                    EchoCase{"DualHeadKeepsEverything", false, {"060006", "090009"}, "060006090009", 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkTest, DefaultWaitLastsItsFullTimeAndKeepsTheReply)
{
    FakeClock clock;
    ScriptedLine line(clock, {"060006"});
    Link link(line, clock, {});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(line.sent, std::vector<std::string>{"060006"});
    EXPECT_EQ(link.ReplyHex(), "060006");
    EXPECT_EQ(clock.now(), Micros(70ms));
}

TEST(LinkTest, FastWaitEndsWithTheCompleteReply)
{
    FakeClock clock;
    ScriptedLine line(clock, {"060006", ""});
    Link link(line, clock, {.fast = true});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(link.ReplyHex(), "060006");
    EXPECT_EQ(clock.now(), Micros(10ms));
    // No answer: the wait is the upper bound.
    link.SendAndWait("0600", 70);
    EXPECT_EQ(clock.now(), Micros(80ms));
}

TEST(LinkTest, FastWaitInSingleHeadModeIsNotFooledByTheEcho)
{
    // The echo of "0600" is itself a complete 3-byte frame.
    FakeClock clock;
    ScriptedLine line(clock, {""}, true);
    Link link(line, clock, {.singleHead = true, .fast = true});
    link.SendAndWait("0600", 70);
    EXPECT_EQ(clock.now(), Micros(70ms));
    EXPECT_EQ(link.ReplyHex(), "060006");
}

TEST(LinkTest, PortResetClosesAndReopensWithTwoWaits)
{
    FakeClock clock;
    ScriptedLine line(clock, {});
    Link link(line, clock, {});
    link.resetPort();
    EXPECT_TRUE(line.isOpen());
    EXPECT_EQ(clock.now(), Micros(300ms));
}

TEST(LinkTest, CancelEndsTheWaitButTheEndOfLinkIsStillSent)
{
    FakeClock clock;
    ScriptedLine line(clock, {});
    Link link(line, clock, {});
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
