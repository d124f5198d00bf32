// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "base/MessageIds.h"
#include "codec/SettingsRecord.h"
#include "link/FakeClock.h"
#include "link/SimulatedRadio.h"
#include "link/TransferSession.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;

// The path names no device. Against the simulated radio it is ignored, and against a real port it
// fails with ENOENT.
const std::string MissingDevice = "/dev/kd72-no-such-port";

// A session on the simulated radio in virtual time; model steps run where
// they are handed over, and a test may act on the progress.
class TransferSessionTest : public testing::Test {
protected:
    TransferOutcome run(TransferKind kind, Workspace& target)
    {
        // The progress hook forwards a count only while a test has set atProgress, so most tests
        // can leave it empty.
        const auto progress = [this](int count) {
            if (atProgress)
                atProgress(count);
        };
        // The first hook runs each model step at once on the calling thread, so changes to the
        // workspace are in place as soon as run() returns.
        return session.run(kind, target, {[](const std::function<void()>& step) { step(); }, progress});
    }

    FakeClock clock;
    SimulatedRadio radio;
    // clock and radio are declared before session, so they are built first and are alive when the
    // session takes them.
    TransferSession session{clock, &radio};
    Workspace ws;
    std::function<void(int)> atProgress;
};

TEST_F(TransferSessionTest, SimulatedRadioAnswersWhateverDeviceThePortNames)
{
    // With a simulated radio given, testPort, open and run all succeed, even on a device that does
    // not exist.
    const PortSetup setup{.device = MissingDevice};
    EXPECT_EQ(session.testPort(setup), std::nullopt);
    EXPECT_EQ(session.open(setup), std::nullopt);
    EXPECT_EQ(run(TransferKind::Read, ws), TransferOutcome::Succeeded);
}

TEST_F(TransferSessionTest, MissingDeviceSaysWhyAndLeavesNothingToRunOn)
{
    // A session made without a radio uses a real serial port. The missing device gives the same
    // ENOENT message from testPort and from open, run fails, and the clock stays at zero, so no
    // wait was spent.
    TransferSession serial(clock);
    const PortSetup setup{.device = MissingDevice};
    const UserMessage missing{IdPortSystemReason, {MissingDevice, std::strerror(ENOENT)}};
    EXPECT_EQ(serial.testPort(setup), missing);
    EXPECT_EQ(serial.open(setup), missing);
    EXPECT_EQ(serial.run(TransferKind::Read, ws, {[](const std::function<void()>& step) { step(); }, [](int) {}}),
              TransferOutcome::Failed);
    EXPECT_EQ(clock.now(), Micros{0});
}

struct SetupCase {
    const char* name;
    PortSetup setup;
    Micros longest;  // virtual time a whole read may take
    // The least virtual time a whole read may take.
    Micros shortest;
};

// With this, gtest prints a failing case by its name, not as raw bytes.
void PrintTo(const SetupCase& c, std::ostream* out) { *out << c.name; }

class SessionSetupTest : public TransferSessionTest, public testing::WithParamInterface<SetupCase> {};

// The cable the simulated radio is reached through and the link's waits both
// follow the setup: a single-head cable echoes, and the link expects it to.
TEST_P(SessionSetupTest, ReadsTheRadioWithTheSetupsCableAndPace)
{
    const SetupCase& c = GetParam();
    ASSERT_EQ(session.open(c.setup), std::nullopt);
    ASSERT_EQ(run(TransferKind::Read, ws), TransferOutcome::Succeeded) << session.lastReason();
    EXPECT_EQ(ws.table.cell(ColRxFreq, 1), "438.50000");
    // The plain paces must take exactly 16670 ms of virtual time. The fast ones may take anything
    // up to 6100 ms.
    EXPECT_LE(clock.now(), c.longest);
    EXPECT_GE(clock.now(), c.shortest);
}

INSTANTIATE_TEST_SUITE_P(Setups, SessionSetupTest,
                         testing::Values(SetupCase{"DualHead", {}, 16670ms, 16670ms},
                                         SetupCase{"DualHeadFast", {.fast = true}, 6100ms, 0ms},
                                         SetupCase{"SingleHead", {.singleHead = true}, 16670ms, 16670ms},
                                         SetupCase{"SingleHeadFast", {.singleHead = true, .fast = true}, 6100ms, 0ms}),
                         [](const testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

TEST_F(TransferSessionTest, HandshakeUsesTheSetupsAccessCodeAndKeepsWhyItFailed)
{
    // The radio is replaced with one that expects a different access code. open({}) uses the
    // default code, so the read fails at the handshake step, and that step is the reason's first
    // argument.
    SimulatedRadioOptions otherCode;
    otherCode.accessCode = "0102030405";
    // Assignment changes the object the session already points to, so the session's pointer stays
    // valid.
    radio = SimulatedRadio(RadioMemory::factoryImage(), otherCode);
    ASSERT_EQ(session.open({}), std::nullopt);
    EXPECT_EQ(run(TransferKind::Read, ws), TransferOutcome::Failed);
    ASSERT_EQ(session.lastReason().id, IdTransferEndedAt);
    EXPECT_EQ(session.lastReason().arguments[0], MessageArgument(UserMessage{IdStepHandshake}));

    // Opening again with the matching code succeeds, and the next successful run clears lastReason
    // to an empty message.
    ASSERT_EQ(session.open({.accessCode = "0102030405"}), std::nullopt);
    EXPECT_EQ(run(TransferKind::Read, ws), TransferOutcome::Succeeded);
    EXPECT_EQ(session.lastReason(), UserMessage{});
}

// A write sends the first channel found when the dialog was prepared; a
// second read on the same port brings back what was written.
TEST_F(TransferSessionTest, WriteSendsThePreparedFirstChannelAndReadsBack)
{
    ASSERT_EQ(session.open({.fast = true}), std::nullopt);
    ASSERT_EQ(run(TransferKind::Read, ws), TransferOutcome::Succeeded);
    // Rows 1 to 3 are emptied and row 3's data is moved to row 5. prepare() then sees row 5 as the
    // first channel, so the settings record is written with "05".
    ws.table.setRow(5, ws.table.row(3));
    for (int row = 1; row <= 3; ++row)
        ws.table.clearRow(row);
    session.prepare(ws);
    ASSERT_EQ(run(TransferKind::Write, ws), TransferOutcome::Succeeded) << session.lastReason();
    EXPECT_EQ(BytesToHex(radio.memory().read(SettingsAddress, 16)), encodeSettingsRecord(ws.options, "05"));

    Workspace back;
    // The second read uses the same port with no second open().
    ASSERT_EQ(run(TransferKind::Read, back), TransferOutcome::Succeeded);
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(back.table.row(row), ws.table.row(row)) << "row " << row;
}

TEST_F(TransferSessionTest, CancelFromAnotherThreadStopsOnlyTheRunningTransfer)
{
    ASSERT_EQ(session.open({.fast = true}), std::nullopt);
    // A cancel made while nothing runs is dropped, so the read that follows still succeeds.
    session.cancel();  // nothing running: dropped
    ASSERT_EQ(run(TransferKind::Read, ws), TransferOutcome::Succeeded);

    atProgress = [&](int count) {
        if (count == 10)
            std::thread([&] { session.cancel(); }).join();
    };
    Workspace cancelled;
    EXPECT_EQ(run(TransferKind::Read, cancelled), TransferOutcome::Cancelled);
    ASSERT_EQ(session.lastReason().id, IdTransferEndedAt);
    // The second argument of the reason says why the transfer ended; the first says where.
    EXPECT_EQ(session.lastReason().arguments[1], MessageArgument(UserMessage{IdCancelled}));
    EXPECT_EQ(radio.frames().back(), "64016F0A");  // the radio was released

    atProgress = {};
    // A cancel is not left over after a cancelled run, so clearing the hook lets the next read
    // succeed.
    EXPECT_EQ(run(TransferKind::Read, cancelled), TransferOutcome::Succeeded);
}

}  // namespace
}  // namespace kd72
