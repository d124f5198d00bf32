// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "link/MemoryMap.h"
#include "model/Workspace.h"
#include "ui/LinkBackend.h"
#include "ui/MainMenu.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

using namespace std::chrono_literals;

// One parameter set. name becomes the test-name suffix, kind picks the read or write menu entry,
// result is what the fake backend reports, and notice is the expected text after the title and
// "|".
struct ReportCase {
    const char* name;
    TransferKind kind;
    TransferResult result;
    const char* notice;  // headline and details, built-in texts
};

// Fills only outcome, step, channel and reason. Every other TransferResult field keeps its
// default.
TransferResult ended(TransferOutcome outcome, TransferStep step, int channel, UserMessage reason)
{
    TransferResult result;
    result.outcome = outcome;
    result.step = step;
    result.channel = channel;
    result.reason = std::move(reason);
    return result;
}

TransferResult readBackFound(std::vector<RecordName> differing)
{
    // The count of differing records goes into the reason as its argument; two records give "2
    // 项…". size() is taken here, before differing is moved out below.
    TransferResult result =
        ended(TransferOutcome::Failed, TransferStep::None, 0, {IdRecordsDiffer, {static_cast<int>(differing.size())}});
    // inVerify marks the failure as found during the read-back after a write, with step None and
    // channel 0.
    result.inVerify = true;
    result.differing = std::move(differing);
    return result;
}

// Parameterised over ReportCase, with a fresh FakeBackend for each case.
class TransferReport : public WindowFixture, public testing::WithParamInterface<ReportCase> {
protected:
    FakeBackend backend;
};

// The line as shown, without the blanks that set it off from the maker's name.
QString statusLine(MainWindow& window) { return window.findChild<QLabel*>("StatusLine")->toolTip(); }

// Whatever ended the transfer reaches the notice: what it means for the
// data, then where and why.
TEST_P(TransferReport, NoticeNamesWhatHappened)
{
    const ReportCase& c = GetParam();
    // The backend's outcome and its full result both come from the case, so the result's own
    // outcome field agrees with it.
    backend.outcome = c.result.outcome;
    backend.result = c.result;
    startWindows(backend);
    mainWindow().showStatus(QStringLiteral("written in 5.0 s"));  // an earlier success no longer holds
    onModal = runOneTransfer();
    (c.kind == TransferKind::Read ? mainWindow().menu().readRadio : mainWindow().menu().writeRadio)->trigger();
    // Exactly one notice is expected for every case, whether the transfer failed or was cancelled.
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_EQ(messagesShown[0], QString::fromStdString(notices().NoticeTitle + "|") + QString::fromUtf8(c.notice));
    // An ended transfer that did not succeed leaves the status line empty, clearing the earlier
    // success set above.
    EXPECT_TRUE(statusLine(mainWindow()).isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Reasons, TransferReport,
    testing::Values(
        ReportCase{"ReadCancelled", TransferKind::Read,
                   ended(TransferOutcome::Cancelled, TransferStep::Channel, 16, {IdCancelled}),
                   "读频已被用户取消，程序中的数据都没有改变。\n信道 16：已由用户取消"},
        ReportCase{"PortGoneDuringTheRead", TransferKind::Read,
                   ended(TransferOutcome::Failed, TransferStep::PortReset, 0,
                         {IdDeviceFailed, {UserMessage{IdDeviceDisconnected, {"/dev/ttyUSB0"}}}}),
                   "读频未完成，程序中的数据都没有改变。\n端口复位：设备故障：/dev/ttyUSB0：设备已断开"},
        ReportCase{"RadioStoppedAnswering", TransferKind::Read,
                   ended(TransferOutcome::Failed, TransferStep::Channel, 30,
                         {IdTwoWrongReplies, {UserMessage{IdNoReply}}}),
                   "读频未完成，程序中的数据都没有改变。\n信道 30：两次错误应答，最后一次：没有应答"},
        ReportCase{"AnswerNotUnderstood", TransferKind::Read,
                   ended(TransferOutcome::Failed, TransferStep::Settings, 0, {IdCannotDecodeRecord, {"digit"}}),
                   "读频未完成，程序中的数据都没有改变。\n功能设置：无法理解对讲机的应答（digit）"},
        ReportCase{"ChannelCannotBeWritten", TransferKind::Write,
                   ended(TransferOutcome::Failed, TransferStep::Preparation, 0,
                         {IdCannotBeWritten, {UserMessage{IdUnwritableChannel, {5, 3, "4x5"}}}}),
                   "有信道无法写入，没有向对讲机发送任何数据。\n写入前检查：无法写入：信道 5（第 3 列：“4x5”）"},
        ReportCase{"WriteStopped", TransferKind::Write,
                   ended(TransferOutcome::Failed, TransferStep::Channel, 30, {IdNoReply}),
                   "写频未完成：对讲机中现在一部分是原来的设置，一部分是新设置。请检查连接后重新写频；"
                   "要回到原来的设置，请写入写频前读出的备份。\n信道 30：没有应答"},
        ReportCase{"WriteCancelled", TransferKind::Write,
                   ended(TransferOutcome::Cancelled, TransferStep::Settings, 0, {IdCancelled}),
                   "写频已被用户取消：对讲机中现在一部分是原来的设置，一部分是新设置。重新写频即可完成；"
                   "要回到原来的设置，请写入写频前读出的备份。\n功能设置：已由用户取消"},
        ReportCase{"WriteStoppedBeforeItsFirstRecord", TransferKind::Write,
                   ended(TransferOutcome::Failed, TransferStep::Handshake, 0, {IdNoReply}),
                   "写频未完成。还没有写入任何数据，对讲机中的设置没有改变。\n握手：没有应答"},
        ReportCase{"WriteCancelledBeforeItsFirstRecord", TransferKind::Write,
                   ended(TransferOutcome::Cancelled, TransferStep::BandLimits, 0, {IdCancelled}),
                   "写频已被用户取消。还没有写入任何数据，对讲机中的设置没有改变。\n频段范围：已由用户取消"},
        ReportCase{"ReadBackDiffers", TransferKind::Write,
                   readBackFound({{TransferStep::Channel, 3}, {TransferStep::Settings}}),
                   "写入后读回校验，以下数据与写入的不同：\n写入后校验：2 项读回的数据与写入的不同\n信道 3\n功能设置"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class TransferStatus : public WindowFixture {
protected:
    FakeBackend backend;
};

TEST_F(TransferStatus, SuccessPutsALineInTheStatusBar)
{
    // 6050 ms is shown with one decimal place as "6.1 秒". channelsInUse gives the count in the
    // read line.
    backend.result.elapsed = 6'050ms;
    backend.result.channelsInUse = 4;
    startWindows(backend);
    onModal = runOneTransfer();
    mainWindow().readRadio();
    EXPECT_EQ(statusLine(mainWindow()), QString::fromUtf8("已读出 4 个信道，用时 6.1 秒"));

    // backend.result is kept, so the write reuses the same elapsed time. verified switches to the
    // "written and verified" wording.
    backend.result.verified = true;
    mainWindow().writeRadio();
    EXPECT_EQ(statusLine(mainWindow()), QString::fromUtf8("已写入并校验无误，用时 6.1 秒"));
    // Successes report only in the status line and never show a notice.
    EXPECT_TRUE(messagesShown.empty());
}

// lastSetup holds the setup of the most recent transfer. Verify is off until the verifyAfterWrite
// menu entry is triggered, and the next write then carries it.
TEST_F(TransferStatus, VerifyChoiceReachesTheWrite)
{
    startWindows(backend);
    onModal = runOneTransfer();
    mainWindow().writeRadio();
    EXPECT_FALSE(backend.lastSetup.verify);
    mainWindow().menu().verifyAfterWrite->trigger();
    mainWindow().writeRadio();
    EXPECT_TRUE(backend.lastSetup.verify);
}

// Band 1 receives 400-470 MHz; channel 7 transmits above it, channel 9 receives below.
class OutOfBand : public WindowFixture {
protected:
    // Row 3 lies inside 400-470MHz. Row 7's transmit frequency of 480 lies above it, and both of
    // row 9's 399 frequencies lie below it. A transfer that does start runs to its end through
    // runOneTransfer.
    void SetUp() override
    {
        WindowFixture::SetUp();
        startWindows(backend);
        ws().bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
        for (const auto& [row, rx, tx] :
             {std::tuple{3, "435.00000", "435.00000"}, {7, "440.00000", "480.00000"}, {9, "399.00000", "399.00000"}}) {
            ws().table.setCell(ColRxFreq, row, rx);
            ws().table.setCell(ColTxFreq, row, tx);
        }
        onModal = runOneTransfer();
    }
    FakeBackend backend;
};

TEST_F(OutOfBand, WriteAsksWithTheListAndCancelSendsNothing)
{
    // Rejecting the confirmation must stop the write before the backend is opened or run.
    confirmAnswer = QDialog::Rejected;
    mainWindow().writeRadio();
    ASSERT_EQ(messagesShown.size(), 1u);
    // Each out-of-band frequency gets its own line, ordered by channel with receive before
    // transmit, so channel 9 appears twice. Row 3 is not listed.
    EXPECT_EQ(
        messagesShown[0],
        QString::fromStdString(notices().ConfirmTitle) +
            QString::fromUtf8("|以下频率超出当前频段 400-470MHz。仍要写入对讲机吗？\n"
                              "信道 7：发射频率 480.00000\n信道 9：接收频率 399.00000\n信道 9：发射频率 399.00000"));
    // Unlike a notice, the confirmation shows its second button, the Cancel.
    EXPECT_FALSE(windows->messageDialog().findChild<QPushButton*>("bsSkinButton2")->isHidden());
    EXPECT_EQ(backend.opened, 0);
    EXPECT_EQ(backend.runs, 0);
}

TEST_F(OutOfBand, BandThatCannotBeReadIsToldBeforeAWrite)
{
    // With an empty band text the range cannot be read, so the check cannot run. The question
    // quotes the empty text and still asks.
    ws().bands.selectEqualOrAppend(BandList::Band1Rx, "");
    confirmAnswer = QDialog::Rejected;
    mainWindow().writeRadio();
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_EQ(messagesShown[0],
              QString::fromStdString(notices().ConfirmTitle) +
                  QString::fromUtf8("|当前频段“”无法读取，无法检查频率是否超出频段。仍要写入对讲机吗？"));
    EXPECT_EQ(backend.runs, 0);
}

TEST_F(OutOfBand, WriteAnywayGoesOn)
{
    // confirmAnswer is left as the fixture sets it. The question is still the one message, and the
    // write runs once.
    mainWindow().writeRadio();
    EXPECT_EQ(messagesShown.size(), 1u);
    EXPECT_EQ(backend.runs, 1);
}

TEST_F(OutOfBand, ReadDoesNotAsk)
{
    // The band check belongs to writes only, so a read with out-of-band rows asks nothing.
    mainWindow().readRadio();
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(backend.runs, 1);
}

// The window's own radio link against a simulated radio that stops making
// sense at channel 20: the read ends there and the table stays as it was.
class ReadOnTheLink : public WindowFixture {
protected:
    // Builds a real LinkBackend over a SimulatedRadio started from the factory image with the
    // given faults. Every row is preset to 450.00000, so any row a read touched would stand out.
    void start(std::vector<FaultRule> faults)
    {
        SimulatedRadioOptions options;
        options.faults = std::move(faults);
        backend = std::make_unique<LinkBackend>(SimulatedRadio(RadioMemory::factoryImage(), options));
        startWindows(*backend);
        mainWindow().setFastTransfer(true);
        for (int row = 1; row <= ChannelCount; ++row)
            ws().table.setCell(ColRxFreq, row, "450.00000");
        // A band the radio does not report, so a read that went through would show.
        ws().bands.selectEqualOrAppend(BandList::Band1Rx, "136-174MHz");
    }

    void expectTableUnchanged()
    {
        // ASSERT stops at the first changed row and names it in the message.
        for (int row = 1; row <= ChannelCount; ++row)
            ASSERT_EQ(ws().table.cell(ColRxFreq, row), "450.00000") << "row " << row;
        EXPECT_EQ(ws().bands.text(BandList::Band1Rx), "136-174MHz");
    }

    std::unique_ptr<LinkBackend> backend;
};

TEST_F(ReadOnTheLink, FailureChangesNothingAndSaysWhere)
{
    // Channel 20's address answers wrongly twice, which ends the read there with a notice naming
    // channel 20.
    start({{.fault = Fault::WrongReply, .address = channelAddress(20), .times = 2}});
    onModal = runOneTransfer();
    mainWindow().readRadio();
    expectTableUnchanged();
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_TRUE(messagesShown[0].contains(QString::fromUtf8("读频未完成，程序中的数据都没有改变。\n信道 20：")))
        << messagesShown[0].toStdString();
}

TEST_F(ReadOnTheLink, CancelPartWayChangesNothing)
{
    start({});
    onModal = runOneTransfer([](TransferDialog& dialog) {
        // The test waits up to 30 s for the gauge to reach 15, so the cancel arrives part way
        // through. The close button cancels while the transfer runs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.gauge().value() >= 15; }, 30000));
        dialog.closeButton().click();
    });
    mainWindow().readRadio();
    expectTableUnchanged();
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_TRUE(messagesShown[0].contains(QString::fromUtf8("读频已被用户取消")));
}

}  // namespace
}  // namespace kd72::ui::test
