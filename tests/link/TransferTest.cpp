// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "base/MessageIds.h"
#include "codec/ChannelRecord.h"
#include "codec/SettingsRecord.h"
#include "link/BlockExchange.h"
#include "link/FakeClock.h"
#include "link/SimulatedLine.h"
#include "link/TransferEngine.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;
using Status = TransferOutcome;

// Every row gets this frequency before a transfer, so any row the transfer left alone still shows
// it.
const std::string Marker = "111.11111";
// The hex text of the end-of-link frame, which these tests expect as the last frame the radio got,
// whether the transfer succeeded, failed or was cancelled.
const std::string EndOfLinkFrame = "64016F0A";

// Returns the stored bytes as hex text. The default of 16 bytes is one whole channel or settings
// record.
std::string storedHex(const RadioMemory& memory, unsigned address, std::size_t length = 16)
{
    return BytesToHex(memory.read(address, length));
}

// A radio that shows `fault` on `times` frames for `address` (negative: all).
SimulatedRadioOptions faultAt(Fault fault, unsigned address, int times = 1)
{
    SimulatedRadioOptions options;
    // The radio gets exactly one fault rule, so any other frame is answered normally.
    FaultRule rule;
    rule.fault = fault;
    rule.address = address;
    rule.times = times;
    options.faults.push_back(rule);
    return options;
}

// A transfer against the simulated radio in virtual time; the table is filled
// with a marker first, so what a transfer left untouched shows.
class TransferTest : public testing::Test {
protected:
    void connect(SimulatedRadioOptions options = {}, RadioMemory memory = RadioMemory::factoryImage(),
                 bool singleHead = false)
    {
        // A new radio and a new line are made each time, but the clock is kept, so virtual time
        // keeps adding up across connects.
        radio = std::make_unique<SimulatedRadio>(std::move(memory), std::move(options));
        // singleHead makes the line echo each sent byte back. Each byte takes the 9600 baud byte
        // time in virtual time.
        line = std::make_unique<SimulatedLine>(*radio, clock, WireOptions{singleHead, ByteTime9600});
        line->open();
    }

    void SetUp() override
    {
        // The set-up values all differ from the factory radio: the marker frequency, 136-174MHz in
        // all four band lists, squelch 5 and password 654321. A read that applied its data shows
        // on every one of them.
        for (int row = 1; row <= ChannelCount; ++row)
            ws.table.setCell(ColRxFreq, row, Marker);
        for (BandList list : {BandList::Band1Rx, BandList::Band1Tx, BandList::Band2Rx, BandList::Band2Tx})
            ws.bands.selectEqualOrAppend(list, "136-174MHz");
        ws.options.programSelect(OptionBox::Squelch, 5);
        ws.options.setPassword("654321");
        connect();
    }

    TransferEngine engine(PortSetup setup = {})
    {
        // Model steps run at once, and each progress count is recorded before any test hook sees
        // it. That lets tests both check the whole sequence and act at a chosen count.
        return TransferEngine(*line, clock, setup,
                              {[](const std::function<void()>& step) { step(); },
                               [this](int count) {
                                   progress.push_back(count);
                                   if (atProgress)
                                       atProgress(count);
                               }});
    }

    RowCells radioRow(int channel) const
    {
        // The radio's stored channel record is decoded with the workspace's own words, so it can
        // be compared cell by cell with the table.
        return decodeChannelRecord(storedHex(radio->memory(), channelAddress(channel)), ws.words);
    }

    void expectRowFromRadio(int channel) const
    {
        for (int col = ColRxFreq; col <= ColVoiceMode; ++col)
            EXPECT_EQ(ws.table.cell(col, channel), radioRow(channel)[col]) << "channel " << channel << " col " << col;
    }

    // The workspace's radio data as one text each, to show that nothing changed.
    struct Snapshot {
        std::vector<RowCells> rows;
        std::vector<std::vector<std::string>> bandItems;
        std::vector<int> bandSelections;
        std::string options;
        std::string password;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const
    {
        Snapshot shot;
        for (int row = 1; row <= ChannelCount; ++row)
            shot.rows.push_back(ws.table.row(row));
        for (BandList list : {BandList::Band1Rx, BandList::Band1Tx, BandList::Band2Rx, BandList::Band2Tx}) {
            shot.bandItems.push_back(ws.bands.items(list));
            shot.bandSelections.push_back(ws.bands.selected(list));
        }
        // The options are encoded as a settings record with a fixed "01", so any changed option
        // shows as different text.
        shot.options = encodeSettingsRecord(ws.options, "01");
        shot.password = ws.options.password();
        return shot;
    }

    std::size_t framesStartingWith(std::string_view prefix) const
    {
        // Counts the frames the radio received whose hex text begins with the prefix.
        return static_cast<std::size_t>(std::count_if(radio->frames().begin(), radio->frames().end(),
                                                      [&](const std::string& f) { return f.starts_with(prefix); }));
    }

    FakeClock clock;
    std::unique_ptr<SimulatedRadio> radio;
    std::unique_ptr<SimulatedLine> line;
    Workspace ws;
    std::vector<int> progress;
    std::function<void(int)> atProgress;
};

std::vector<int> progressOfFullRead()
{
    // The expected counts are 0 up to ChannelCount, one per step, followed by 200 and 203.
    std::vector<int> counts(ChannelCount + 1);
    for (int i = 0; i <= ChannelCount; ++i)
        counts[static_cast<std::size_t>(i)] = i;
    counts.push_back(200);
    counts.push_back(203);
    return counts;
}

TEST_F(TransferTest, FullReadFillsTableBandsOptionsAndPassword)
{
    const TransferResult result = engine().read(ws);
    ASSERT_TRUE(result.succeeded()) << describe(result);
    for (int channel = 1; channel <= ChannelCount; ++channel)
        expectRowFromRadio(channel);
    EXPECT_EQ(ws.table.cell(ColRxFreq, 1), "438.50000");
    // Row 4 is empty in the factory image, so the read must leave it as no channel.
    EXPECT_FALSE(ws.table.isChannel(4));
    for (BandList list : {BandList::Band1Rx, BandList::Band1Tx, BandList::Band2Rx, BandList::Band2Tx})
        EXPECT_EQ(ws.bands.text(list), "400-470MHz");
    EXPECT_EQ(ws.options.selected(OptionBox::Squelch), 2);
    EXPECT_EQ(ws.options.password(), "123456");
    EXPECT_EQ(progress, progressOfFullRead());
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
    // Reset, two handshake exchanges, 202 reads, end of link: every wait in full.
    EXPECT_EQ(clock.now(), Micros(16670ms));
}

TEST_F(TransferTest, FastReadEndsEachWaitWithItsReplyAndReadsTheSame)
{
    Workspace slow;
    // The fast pace ends each wait as soon as its reply arrives, so the whole read stays under
    // 6100 ms of virtual time.
    ASSERT_TRUE(engine({.fast = true}).read(ws).succeeded());
    EXPECT_LT(clock.now(), Micros(6100ms));
    // The slow read runs on a fresh factory radio, and its rows must match the fast read's rows
    // one for one.
    connect();
    ASSERT_TRUE(engine().read(slow).succeeded());
    for (int channel = 1; channel <= ChannelCount; ++channel)
        EXPECT_EQ(ws.table.row(channel), slow.table.row(channel));
}

TEST_F(TransferTest, SingleHeadCableReadsTheSame)
{
    // One echoing line serves both paces in turn. The second read runs on the same radio straight
    // after the first.
    connect({}, RadioMemory::factoryImage(), true);
    for (const PortSetup& mode : {PortSetup{.singleHead = true}, PortSetup{.singleHead = true, .fast = true}}) {
        const TransferResult result = engine(mode).read(ws);
        ASSERT_TRUE(result.succeeded()) << describe(result);
        expectRowFromRadio(1);
        expectRowFromRadio(3);
    }
}

TEST_F(TransferTest, FailureAtChannelFiftyChangesNothing)
{
    // With times set to 2, channel 50's request and its one repeat both get wrong replies. That
    // gives IdTwoWrongReplies.
    connect(faultAt(Fault::WrongReply, channelAddress(50), 2));
    const Snapshot before = snapshot();

    const TransferResult result = engine().read(ws);

    EXPECT_EQ(result.outcome, Status::Failed);
    EXPECT_EQ(result.step, TransferStep::Channel);
    EXPECT_EQ(result.channel, 50);
    EXPECT_EQ(result.reason.id, IdTwoWrongReplies);
    EXPECT_EQ(describe(result), (UserMessage{IdTransferEndedAt, {UserMessage{IdStepChannel, {50}}, result.reason}}));
    // Nothing in the workspace changes on failure: the read keeps what it received apart and
    // applies it only once the whole read succeeds.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(ws.table.cell(ColRxFreq, 1), Marker);
    EXPECT_EQ(ws.options.password(), "654321");
    // The last progress count is 49, the last channel read in full.
    EXPECT_EQ(progress.back(), 49);
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
}

TEST_F(TransferTest, RequestAnsweredBusyFiftyTimesFailsTheRead)
{
    // The radio answers every settings read busy. Frames starting "52030C80" count the sends,
    // which stop at MaxSendsPerRequest, and the reason carries that count.
    connect(faultAt(Fault::Busy, SettingsAddress, -1));
    const Snapshot before = snapshot();
    const TransferResult result = engine().read(ws);
    EXPECT_EQ(result.outcome, Status::Failed);
    EXPECT_EQ(result.step, TransferStep::Settings);
    EXPECT_EQ(framesStartingWith("52030C80"), std::size_t{MaxSendsPerRequest});
    EXPECT_EQ(result.reason, (UserMessage{IdNoUsableReply, {MaxSendsPerRequest}}));
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TransferTest, SettingsRecordThatCannotBeDecodedFailsAfterTheChannelsChangingNothing)
{
    RadioMemory memory = RadioMemory::factoryImage();
    // The settings record is stored with a squelch digit the decoder refuses.
    memory.writeHex(SettingsAddress, "01C7FF0AFF040300F9FFFF0302FFFFFF");  // squelch digit "A"
    connect({}, memory);
    const Snapshot before = snapshot();
    const TransferResult result = engine().read(ws);
    EXPECT_EQ(result.outcome, Status::Failed);
    EXPECT_EQ(result.step, TransferStep::Settings);
    EXPECT_EQ(result.reason.id, IdCannotDecodeRecord);
    // The failure comes only after every channel was read, since progress reached ChannelCount.
    // The workspace still does not change.
    EXPECT_EQ(progress.back(), ChannelCount);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
}

TEST_F(TransferTest, CancelSendsTheEndOfLinkAndChangesNothing)
{
    TransferEngine reader = engine();
    atProgress = [&](int count) {
        if (count == 10)
            reader.cancel();
    };
    const Snapshot before = snapshot();
    const TransferResult result = reader.read(ws);
    EXPECT_EQ(result.outcome, Status::Cancelled);
    EXPECT_EQ(result.reason, UserMessage{IdCancelled});
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
    // Eleven requests beginning "52030" went out, so the read stopped at count 10 without sending
    // another one.
    EXPECT_EQ(framesStartingWith("52030"), std::size_t{1 + 10});
    EXPECT_EQ(snapshot(), before);

    // The next transfer starts afresh, as after the dialog's start button.
    atProgress = {};
    // The same engine, used again, reads in full; channel 10 shows that the earlier cancel left
    // nothing over.
    EXPECT_TRUE(reader.read(ws).succeeded());
    expectRowFromRadio(10);
}

TEST_F(TransferTest, PulledCableEndsTheReadAsFailedChangingNothing)
{
    atProgress = [&](int count) {
        if (count == 30)
            line->pullCable();
    };
    const Snapshot before = snapshot();
    const TransferResult result = engine().read(ws);
    EXPECT_EQ(result.outcome, Status::Failed);
    EXPECT_EQ(result.step, TransferStep::Channel);
    EXPECT_EQ(result.reason, (UserMessage{IdDeviceFailed, {UserMessage{IdSimulatedCablePulled}}}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TransferTest, HandshakeFailureStillEndsTheLink)
{
    SimulatedRadioOptions otherCode;
    otherCode.accessCode = "0102030405";
    connect(otherCode);
    const TransferResult result = engine().read(ws);
    EXPECT_EQ(result.step, TransferStep::Handshake);
    // A wrong access code gives six handshake frames and then the end-of-link frame. Progress
    // reports only its first count, 0.
    EXPECT_EQ(radio->frames().size(), 6u + 1u);
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
    EXPECT_EQ(progress, std::vector<int>{0});
}

// Writes go from a workspace read from the factory radio, with some changes.
class WriteTest : public TransferTest {
protected:
    void SetUp() override
    {
        // The workspace is read from the factory radio. Then row 3 is copied to row 10 and row 1
        // is cleared. The write goes to a radio whose every channel holds one fixed record, so
        // each written channel shows.
        TransferTest::SetUp();
        ASSERT_TRUE(engine().read(ws).succeeded());
        ws.table.setRow(10, ws.table.row(3));
        ws.table.clearRow(1);
        RadioMemory blank = RadioMemory::factoryImage();
        for (int channel = 1; channel <= ChannelCount; ++channel)
            blank.writeHex(channelAddress(channel), "46256208462562080000000000000000");
        // A copy of the radio's starting memory is kept. Tests use it to reconnect with changes
        // and to check what stayed the same.
        memory = blank;
        connect({}, blank);
        // The read's progress counts are dropped, so only the write's counts are checked.
        progress.clear();
    }

    RadioMemory memory;
};

TEST_F(WriteTest, WritesEveryChannelAndTheSettings)
{
    const TransferResult result = engine().write(ws, "02");
    ASSERT_TRUE(result.succeeded()) << describe(result);
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        EXPECT_EQ(storedHex(radio->memory(), channelAddress(channel)),
                  encodeChannelRecord(ws.table.row(channel), ws.words).record)
            << "channel " << channel;
    }
    // The cleared row 1 is stored as the empty channel record.
    EXPECT_EQ(storedHex(radio->memory(), channelAddress(1)), EmptyChannelRecord);
    EXPECT_EQ(storedHex(radio->memory(), SettingsAddress), encodeSettingsRecord(ws.options, "02"));
    // The factory password is left alone and no frame starts with "5708", because the password is
    // written only when ChangePassword is checked.
    EXPECT_EQ(storedHex(radio->memory(), PasswordAddress, 6), "010203040506");
    EXPECT_EQ(framesStartingWith("5708"), 0u);
    std::vector<int> expected = progressOfFullRead();
    // A write reports the same counts as a full read except 200, the second to last.
    expected.erase(expected.end() - 2);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(radio->frames().back(), EndOfLinkFrame);
}

TEST_F(WriteTest, WritesThePasswordWhenAskedTo)
{
    // With ChangePassword checked, the password digits are written one byte each, so "777777"
    // becomes six 07 bytes.
    ws.options.setChecked(OptionFlag::ChangePassword, true);
    ws.options.setPassword("777777");
    ASSERT_TRUE(engine({.fast = true}).write(ws, "01").succeeded());
    EXPECT_EQ(storedHex(radio->memory(), PasswordAddress, 6), "070707070707");
}

TEST_F(WriteTest, RadioWithoutBandLimitsGetsOnlyTheBandLimitsRequest)
{
    // Band limits that are all FF stop the write after the band-limits read. Only four frames went
    // out: the handshake, the acknowledgement 060006, the band-limits read request and the end of
    // link. The radio's memory is unchanged.
    memory.writeHex(BandLimitsAddress, std::string(32, 'F'));
    connect({}, memory);
    const TransferResult result = engine().write(ws, "01");
    EXPECT_EQ(result.step, TransferStep::BandLimits);
    const std::vector<std::string>& frames = radio->frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].starts_with("0205"));
    EXPECT_EQ(frames[1], "060006");
    EXPECT_TRUE(frames[2].starts_with("52030CC010"));
    EXPECT_EQ(frames[3], EndOfLinkFrame);
    EXPECT_EQ(radio->memory(), memory);
}

TEST_F(WriteTest, WrongReplyToTheSettingsFailsWithTheGaugeFull)
{
    // A wrong reply to the settings write fails at the settings step with the progress gauge
    // already at ProgressMaximum, and the stored settings keep their old value.
    connect(faultAt(Fault::WrongReply, SettingsAddress), memory);
    const TransferResult result = engine().write(ws, "01");
    EXPECT_EQ(result.step, TransferStep::Settings);
    EXPECT_EQ(progress.back(), ProgressMaximum);
    EXPECT_EQ(storedHex(radio->memory(), SettingsAddress), storedHex(memory, SettingsAddress));
}

TEST_F(WriteTest, RowsThatCannotBeEncodedRefuseTheWriteBeforeAnythingIsSent)
{
    // Rows 5 and 9 hold cells that cannot be encoded. Each one is listed with its channel, column
    // and text, in row order.
    ws.table.setCell(ColRxFreq, 5, "abc");
    ws.table.setRow(9, ws.table.row(3));
    ws.table.setCell(ColTxTone, 9, "bogus");
    const TransferResult result = engine().write(ws, "01");
    EXPECT_EQ(result.outcome, Status::Failed);
    EXPECT_EQ(result.step, TransferStep::Preparation);
    const UserMessage refused = messageList({UserMessage{IdUnwritableChannel, {5, int{ColRxFreq}, "abc"}},
                                             UserMessage{IdUnwritableChannel, {9, int{ColTxTone}, "bogus"}}});
    EXPECT_EQ(result.reason, (UserMessage{IdCannotBeWritten, {refused}}));
    // A write refused at Preparation sends nothing at all on the line.
    EXPECT_TRUE(line->sent().empty());
}

}  // namespace
}  // namespace kd72
