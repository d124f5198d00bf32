// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "base/MessageIds.h"
#include "codec/ChannelRecord.h"
#include "codec/SettingsRecord.h"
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

// Where the radio's answer comes late or stalls.
enum class Target { Handshake, ChannelRead, SettingsRead, ChannelWrite, SettingsWrite };

struct UnsteadyCase {
    const char* name;
    Target target;
    Fault fault;
    Micros delay;
};

constexpr int Channel = 30;

// The frame the fault hits, as its hex text begins.
std::string targetFrame(Target target)
{
    switch (target) {
    case Target::Handshake:
        return "0205";
    case Target::ChannelRead:
        return channelReadRequest(Channel);
    case Target::SettingsRead:
        return readRequest(SettingsAddress);
    case Target::ChannelWrite:
        return channelWriteFrame(Channel, "");
    case Target::SettingsWrite:
        return settingsWriteFrame("");
    }
    return {};
}

FaultRule ruleFor(const UnsteadyCase& c)
{
    FaultRule rule;
    rule.fault = c.fault;
    rule.delay = c.delay;
    if (c.target == Target::Handshake)
        rule.request = 0;
    else
        rule.address = c.target == Target::ChannelRead || c.target == Target::ChannelWrite ? channelAddress(Channel)
                                                                                           : SettingsAddress;
    return rule;
}

bool isWrite(Target target) { return target == Target::ChannelWrite || target == Target::SettingsWrite; }

// Every cable and pace against one late or stalled answer: the transfer
// completes with the right data, and the request is sent once, since a late
// reply is simply a reply.
class UnsteadyLineTest : public testing::TestWithParam<std::tuple<UnsteadyCase, bool, bool>> {
protected:
    void SetUp() override
    {
        // The set-up to write: the factory radio's, with channel 30 in use.
        FakeClock clock;
        SimulatedRadio factory;
        SimulatedLine line(factory, clock, {});
        line.open();
        ASSERT_TRUE(TransferEngine(line, clock, {}, hooks).read(reference).succeeded());
        source = reference;
        source.table.setRow(Channel, source.table.row(3));
        source.options.programSelect(OptionBox::Squelch, 7);
    }

    TransferHooks hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};
    Workspace reference;  // the factory radio, read on a clean line
    Workspace source;
};

TEST_P(UnsteadyLineTest, LateOrStalledAnswerIsTakenAsItComes)
{
    const auto& [c, singleHead, fast] = GetParam();
    SimulatedRadioOptions options;
    options.faults.push_back(ruleFor(c));
    SimulatedRadio radio(RadioMemory::factoryImage(), options);
    FakeClock clock;
    SimulatedLine line(radio, clock, {singleHead, ByteTime9600});
    line.open();
    TransferEngine engine(line, clock, {.singleHead = singleHead, .fast = fast}, hooks);

    Workspace target;
    const TransferResult result = isWrite(c.target) ? engine.write(source, "01") : engine.read(target);
    ASSERT_TRUE(result.succeeded()) << describe(result);

    const std::string frame = targetFrame(c.target);
    EXPECT_EQ(std::count_if(radio.frames().begin(), radio.frames().end(),
                            [&](const std::string& sent) { return sent.starts_with(frame); }),
              1);
    if (isWrite(c.target)) {
        EXPECT_EQ(BytesToHex(radio.memory().read(channelAddress(Channel), BlockBytes)),
                  encodeChannelRecord(source.table.row(Channel), source.words).record);
        EXPECT_EQ(BytesToHex(radio.memory().read(SettingsAddress, BlockBytes)),
                  encodeSettingsRecord(source.options, "01"));
    } else {
        for (int row = 1; row <= ChannelCount; ++row)
            EXPECT_EQ(target.table.row(row), reference.table.row(row)) << "row " << row;
        EXPECT_EQ(encodeSettingsRecord(target.options, "01"), encodeSettingsRecord(reference.options, "01"));
        EXPECT_EQ(target.options.password(), reference.options.password());
    }
}

// clang-format off
const UnsteadyCase Cases[] = {
    {"HandshakeLate", Target::Handshake, Fault::LateReply, 120ms},
    {"HandshakeVeryLate", Target::Handshake, Fault::LateReply, 400ms},
    {"ChannelReadLate", Target::ChannelRead, Fault::LateReply, 120ms},
    {"ChannelReadVeryLate", Target::ChannelRead, Fault::LateReply, 400ms},
    {"ChannelReadStalled", Target::ChannelRead, Fault::StalledReply, 120ms},
    {"SettingsReadLate", Target::SettingsRead, Fault::LateReply, 400ms},
    {"SettingsReadStalled", Target::SettingsRead, Fault::StalledReply, 120ms},
    {"ChannelWriteLate", Target::ChannelWrite, Fault::LateReply, 120ms},
    {"ChannelWriteVeryLate", Target::ChannelWrite, Fault::LateReply, 400ms},
    {"ChannelWriteStalled", Target::ChannelWrite, Fault::StalledReply, 120ms},
    {"SettingsWriteLate", Target::SettingsWrite, Fault::LateReply, 400ms},
    {"SettingsWriteStalled", Target::SettingsWrite, Fault::StalledReply, 120ms},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryCable, UnsteadyLineTest,
                         testing::Combine(testing::ValuesIn(Cases), testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "SingleHead" : "DualHead") +
                                    (std::get<2>(info.param) ? "Fast" : "");
                         });

// An answer later than any wait: the write's first try counts as a wrong reply
// and is repeated. On a single-head cable the late answer then reaches the
// program in front of the repeat's echo; it must not shift the echo onto the
// real answer.
TEST(LateByteInFrontOfTheEcho, IsDroppedWithTheEchoAndTheRepeatSucceeds)
{
    for (const bool singleHead : {true, false}) {
        SimulatedRadioOptions options;
        options.faults.push_back({.fault = Fault::LateReply, .address = channelAddress(Channel), .delay = 600ms});
        SimulatedRadio radio(RadioMemory::factoryImage(), options);
        FakeClock clock;
        SimulatedLine line(radio, clock, {singleHead, ByteTime9600});
        line.open();
        Workspace ws;
        ws.table.setCell(ColRxFreq, Channel, "435.00000");
        fillNewChannel(ws.table, Channel, ws.words);
        const TransferHooks hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};
        const TransferResult result = TransferEngine(line, clock, {.singleHead = singleHead}, hooks).write(ws, "1E");
        ASSERT_TRUE(result.succeeded()) << describe(result);
        EXPECT_EQ(std::count_if(radio.frames().begin(), radio.frames().end(),
                                [](const std::string& sent) { return sent.starts_with("571201E0"); }),
                  2);
        EXPECT_EQ(BytesToHex(radio.memory().read(channelAddress(Channel), BlockBytes)),
                  encodeChannelRecord(ws.table.row(Channel), ws.words).record);
    }
}

// The acknowledgement request 06 00 06 is byte for byte the reply it waits
// for: on a single-head cable its echo alone must not pass for the radio's.
TEST(SilentRadioAfterIdentification, IsNotAcknowledgedByTheEcho)
{
    SimulatedRadioOptions options;
    options.faults.push_back({.fault = Fault::Silence, .request = 1});
    SimulatedRadio radio(RadioMemory::factoryImage(), options);
    FakeClock clock;
    SimulatedLine line(radio, clock, {true, ByteTime9600});
    line.open();
    Workspace ws;
    const TransferHooks hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};
    const TransferResult result = TransferEngine(line, clock, {.singleHead = true, .fast = true}, hooks).read(ws);
    EXPECT_EQ(result.step, TransferStep::Acknowledge);
    EXPECT_EQ(result.reason, UserMessage{IdNoReply});
    EXPECT_EQ(radio.frames().size(), 3u);  // handshake, "0600", end of link
}

}  // namespace
}  // namespace kd72
