// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "base/MessageIds.h"
#include "link/FakeClock.h"
#include "link/MemoryMap.h"
#include "link/SimulatedLine.h"
#include "link/TransferEngine.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"
#include "table/FrequencyCommit.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;

// The frame that closes a link session; verifyFrames splits the radio's frame log at its first
// occurrence to tell the write session from the verify session.
const std::string EndOfLinkFrame = "64016F0A";

// A write with verify on against a simulated radio that may store some
// records differently from what it was sent.
class VerifyTest : public testing::Test {
protected:
    // Three channels spread over the table get a frequency, so the verify compares used channels
    // next to empty ones. Turning on ChangePassword with a password makes the write, and so the
    // verify, include the password record.
    void SetUp() override
    {
        for (const int channel : {1, 30, 199}) {
            ws.table.setCell(ColRxFreq, channel, "435.00000");
            fillNewChannel(ws.table, channel, ws.words);
        }
        ws.options.setChecked(OptionFlag::ChangePassword, true);
        ws.options.setPassword("135790");
    }

    // Each call builds a new radio from the factory image with the given faults, so its frame log
    // holds only this write and its verify. The hooks run every step at once and drop progress, so
    // the whole transfer runs on the fake clock.
    TransferResult write(std::vector<FaultRule> faults, bool fast = true)
    {
        SimulatedRadioOptions options;
        options.faults = std::move(faults);
        radio = std::make_unique<SimulatedRadio>(RadioMemory::factoryImage(), options);
        line = std::make_unique<SimulatedLine>(*radio, clock, WireOptions{false, ByteTime9600});
        line->open();
        const TransferHooks hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};
        // verify is always on here; fast can be turned off by a caller.
        return TransferEngine(*line, clock, {.fast = fast, .verify = true}, hooks).write(ws, "01");
    }

    // The frames of the second link session, after the write's end of link.
    std::vector<std::string> verifyFrames() const
    {
        const auto& frames = radio->frames();
        const auto end = std::find(frames.begin(), frames.end(), EndOfLinkFrame);
        // With no end-of-link frame in the log this returns an empty list, not the write's frames.
        return {end == frames.end() ? end : end + 1, frames.end()};
    }

    FakeClock clock;
    std::unique_ptr<SimulatedRadio> radio;
    std::unique_ptr<SimulatedLine> line;
    Workspace ws;
};

TEST_F(VerifyTest, ReadsBackEveryWrittenRecordInALinkSessionOfItsOwn)
{
    const TransferResult result = write({});
    ASSERT_TRUE(result.succeeded()) << describe(result);
    EXPECT_TRUE(result.verified);
    // elapsed equals all the fake clock's time, so the verify session's time is counted in the
    // result.
    EXPECT_EQ(result.elapsed, clock.now());

    const std::vector<std::string> frames = verifyFrames();
    // Handshake and its reply, one read for each of the ChannelCount channels (the empty ones too,
    // not just the three filled in SetUp), then settings, password and end of link.
    ASSERT_EQ(frames.size(), 2u + ChannelCount + 2u + 1u);
    EXPECT_TRUE(frames[0].starts_with("0205"));  // a new handshake
    EXPECT_EQ(frames[1], "060006");
    for (int channel = 1; channel <= ChannelCount; ++channel)
        EXPECT_TRUE(frames[static_cast<std::size_t>(channel + 1)].starts_with(channelReadRequest(channel)));
    EXPECT_TRUE(frames[ChannelCount + 2].starts_with(readRequest(SettingsAddress)));
    EXPECT_TRUE(frames[ChannelCount + 3].starts_with(readRequest(PasswordAddress)));
    EXPECT_EQ(frames.back(), EndOfLinkFrame);
}

TEST_F(VerifyTest, WithoutThePasswordNoPasswordIsReadBack)
{
    ws.options.setChecked(OptionFlag::ChangePassword, false);
    ASSERT_TRUE(write({}).verified);
    // One frame fewer than with the password: the password read is the one left out.
    EXPECT_EQ(verifyFrames().size(), 2u + ChannelCount + 1u + 1u);
}

// One parameter set: which stored records the radio alters and which records the verify must then
// name.
struct DifferenceCase {
    const char* name;
    std::vector<unsigned> altered;  // addresses the radio stores differently
    std::vector<RecordName> differing;
};

class VerifyDifferenceTest : public VerifyTest, public testing::WithParamInterface<DifferenceCase> {};

TEST_P(VerifyDifferenceTest, NamesEveryRecordTheRadioHoldsDifferently)
{
    std::vector<FaultRule> faults;
    // One StoresAltered fault for each address, so the radio keeps something other than what it
    // was sent at exactly those records.
    for (const unsigned address : GetParam().altered)
        faults.push_back({.fault = Fault::StoresAltered, .address = address});
    const TransferResult result = write(faults);
    EXPECT_EQ(result.outcome, TransferOutcome::Failed);
    EXPECT_TRUE(result.inVerify);
    EXPECT_FALSE(result.verified);
    EXPECT_EQ(result.differing, GetParam().differing);
    // The reason carries the count of differing records, for example 2 for the SettingsAndPassword
    // case.
    EXPECT_EQ(result.reason, (UserMessage{IdRecordsDiffer, {static_cast<int>(GetParam().differing.size())}}));
    EXPECT_EQ(describe(result), (UserMessage{IdTransferEndedAt, {UserMessage{IdStepVerify}, result.reason}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stored, VerifyDifferenceTest,
    testing::Values(
        DifferenceCase{"UsedChannel", {channelAddress(30)}, {{TransferStep::Channel, 30}}},
        DifferenceCase{"EmptyChannel", {channelAddress(2)}, {{TransferStep::Channel, 2}}},
        DifferenceCase{"SettingsAndPassword", {SettingsAddress, PasswordAddress},
                       {{TransferStep::Settings}, {TransferStep::Password}}},
        DifferenceCase{"FirstAndLast", {channelAddress(1), channelAddress(199)},
                       {{TransferStep::Channel, 1}, {TransferStep::Channel, 199}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(VerifyTest, ReadBackThatFailsSaysItWasTheVerify)
{
    // Silence only on read requests, so the write of channel 50 gets through and the failure falls
    // inside the verify session.
    const TransferResult result =
        write({{.fault = Fault::Silence, .address = channelAddress(50), .times = -1, .kind = ReadRequestKind}});
    EXPECT_EQ(result.outcome, TransferOutcome::Failed);
    EXPECT_TRUE(result.inVerify);
    EXPECT_EQ(result.step, TransferStep::Channel);
    EXPECT_EQ(result.channel, 50);
    EXPECT_EQ(describe(result),
              (UserMessage{IdTransferEndedAt,
                           {UserMessage{IdStepInVerify, {UserMessage{IdStepChannel, {50}}}}, result.reason}}));
    // A verify that fails still closes its link session.
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
}

}  // namespace
}  // namespace kd72
