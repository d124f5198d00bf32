// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "model/Workspace.h"
#include "ui/LinkBackend.h"
#include "ui/MainMenu.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

class Transfer : public WindowFixture {
protected:
    FakeBackend backend;
};

// The dialog's caption, start-button caption and gauge range are only checked inside the callback
// while the dialog is shown. The gauge value, the table cell and the backend counters are checked
// after the read has finished.
TEST_F(Transfer, ReadOpensDialogWithCaptionsAndFillsTable)
{
    // modelStep is the change the fake backend applies to the workspace as its read result.
    // Putting 435.00000 in row 3 lets the test see that the result reached the table.
    backend.modelStep = [](Workspace& ws) { ws.table.setCell(ColRxFreq, 3, "435.00000"); };
    startWindows(backend);
    QString caption, startCaption;
    int maximum = 0;
    // The callback runs while the dialog is up, so the values are copied into locals and compared
    // after trigger() returns.
    onModal = runOneTransfer([&](TransferDialog& dialog) {
        caption = dialog.windowTitle();
        startCaption = dialog.startButton().text();
        maximum = dialog.gauge().maximum();
        // The start button is already disabled while the transfer runs, so the same dialog cannot
        // start a second one.
        EXPECT_FALSE(dialog.startButton().isEnabled());
    });
    mainWindow().menu().readRadio->trigger();
    EXPECT_EQ(caption, QString::fromUtf8("频率读出"));  // the menu's accelerator is no part of a title
    EXPECT_EQ(startCaption, QString::fromUtf8("读频"));
    EXPECT_EQ(maximum, 203);
    TransferDialog& dialog = windows->transferDialog();
    EXPECT_EQ(dialog.kind(), TransferKind::Read);
    // A maximum of 203 and a final value of 203 mean the gauge stands full once a successful read
    // ends.
    EXPECT_EQ(dialog.gauge().value(), 203);
    EXPECT_EQ(ws().table.cell(ColRxFreq, 3), "435.00000");
    // One menu trigger makes exactly one preparation, one open and one close of the backend.
    EXPECT_EQ(backend.prepared, 1);
    EXPECT_EQ(backend.opened, 1);
    EXPECT_EQ(backend.closed, 1);
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(dialog.height(), 220);
}

TEST_F(Transfer, WriteTakesItsCaptionsFromTheWriteCommands)
{
    startWindows(backend);
    onModal = runOneTransfer();
    mainWindow().menu().writeRadio->trigger();
    EXPECT_EQ(windows->transferDialog().kind(), TransferKind::Write);
    EXPECT_EQ(windows->transferDialog().windowTitle(), QString::fromUtf8("频率写入"));
    EXPECT_EQ(windows->transferDialog().startButton().text(), QString::fromUtf8("写频"));
}

// Minimising the dialog and showing it normally again must not count as a new opening, so prepared
// stays at 1.
TEST_F(Transfer, RestoringTheMinimisedDialogIsNoNewOpening)
{
    startWindows(backend);
    int preparedAfterRestore = 0;
    onModal = [&](QDialog& dialog) {
        dialog.show();
        dialog.showMinimized();
        // processEvents after each state change delivers the window-state events before the next
        // step runs.
        QCoreApplication::processEvents();
        dialog.showNormal();
        QCoreApplication::processEvents();
        preparedAfterRestore = backend.prepared;
        dialog.close();
        return dialog.result();
    };
    mainWindow().readRadio();
    EXPECT_EQ(preparedAfterRestore, 1);
}

// The failure is reported at channel 30 with IdNoReply. The notice reads the title, "|", the
// headline for the kind of transfer, a newline, and then the place and reason: "信道 30：没有应答".
TEST_F(Transfer, FailureShowsOneNoticeWithItsReasonAndAllowsAnotherStart)
{
    backend.outcome = TransferOutcome::Failed;
    backend.result.step = TransferStep::Channel;
    backend.result.channel = 30;
    backend.result.reason = {IdNoReply};
    startWindows(backend);
    onModal = runOneTransfer();
    mainWindow().readRadio();
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_EQ(messagesShown[0],
              QString::fromStdString(notices().NoticeTitle + "|" + MessageTexts().text(IdReadFailedNothingChanged) +
                                     "\n信道 30：没有应答"));
    EXPECT_EQ(ws().edit.PendingAction, PendingNotice);
    // After a failure the start button is enabled again, so the user can retry without reopening
    // the dialog.
    EXPECT_TRUE(windows->transferDialog().startButton().isEnabled());
    // A notice only informs: OK, and no Cancel.
    EXPECT_TRUE(windows->messageDialog().findChild<QPushButton*>("bsSkinButton2")->isHidden());
}

// holdUntilReleased keeps the fake transfer running, so the dialog can be closed in the middle of
// a run.
TEST_F(Transfer, CloseDuringTransferCancelsAndFrameCloseIsRefused)
{
    backend.holdUntilReleased = true;
    startWindows(backend);
    QString closeCaptionWhileRunning;
    bool visibleAfterFrameClose = false;
    onModal = runOneTransfer([&](TransferDialog& dialog) {
        dialog.close();
        // A frame close during the run is refused, so the dialog stays visible and its close
        // button reads 取消. Clicking that button cancels once, which gives one notice, restores the
        // caption 关闭, hides the dialog and closes the link once.
        visibleAfterFrameClose = dialog.isVisible();
        closeCaptionWhileRunning = dialog.closeButton().text();
        dialog.closeButton().click();  // the cancel button now
    });
    mainWindow().readRadio();
    EXPECT_TRUE(visibleAfterFrameClose);
    EXPECT_EQ(closeCaptionWhileRunning, QString::fromUtf8("取消"));
    EXPECT_EQ(backend.cancels, 1);
    EXPECT_EQ(messagesShown.size(), 1u);
    EXPECT_EQ(windows->transferDialog().closeButton().text(), QString::fromUtf8("关闭"));
    EXPECT_FALSE(windows->transferDialog().isVisible());
    EXPECT_EQ(backend.closed, 1);
}

// The backend is held, so the first run is still going when start is pressed again.
TEST_F(Transfer, SecondStartPressWhileRunningStartsNothing)
{
    backend.holdUntilReleased = true;
    startWindows(backend);
    onModal = runOneTransfer([&](TransferDialog& dialog) {
        // The signal is emitted directly because click() does nothing on a disabled button. Only
        // the dialog's own guard can stop this second start, and runs must stay at 1.
        emit dialog.startButton().clicked();
        // Releasing the backend lets the first run end, so the modal dialog returns.
        backend.release();
    });
    mainWindow().readRadio();
    EXPECT_EQ(backend.runs, 1);
}

TEST_F(Transfer, PortTestFailureNamesTheReasonAndOpensNothing)
{
    // The port test fails with IdPortNotPermitted for /dev/ttyS2. No transfer dialog may appear,
    // and the backend is never opened.
    backend.portFailure = UserMessage{IdPortNotPermitted, {"/dev/ttyS2", "Permission denied"}};
    startWindows(backend);
    bool dialogShown = false;
    onModal = [&](QDialog&) {
        dialogShown = true;
        return 0;
    };
    // Menu entry port[2] makes the setup carry port 3, as lastSetup shows.
    mainWindow().menu().port[2]->trigger();
    mainWindow().readRadio();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(backend.lastSetup.port, 3);
    ASSERT_EQ(messagesShown.size(), 1u);
    EXPECT_TRUE(
        messagesShown[0].startsWith(QString::fromStdString(notices().NoticeTitle + "|" + notices().PortFailText)));
    EXPECT_TRUE(messagesShown[0].contains(QStringLiteral("/dev/ttyS2")));
    // "dialout" is not among the message arguments, so it has to come from the text for
    // IdPortNotPermitted itself.
    EXPECT_TRUE(messagesShown[0].contains(QStringLiteral("dialout")));
    EXPECT_EQ(backend.opened, 0);
}

// The whole road against the built-in simulated radio, in fast mode.
TEST_F(Transfer, ReadAndWriteAgainstTheSimulatedRadio)
{
    auto radio = simulatedRadioBackend();
    startWindows(*radio);
    mainWindow().setFastTransfer(true);
    onModal = runOneTransfer();

    // A successful read against the simulated radio gives no notice, fills the gauge, and leaves a
    // Band1Rx text and at least one channel row in the workspace.
    mainWindow().readRadio();
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(windows->transferDialog().gauge().value(), 203);
    EXPECT_FALSE(ws().bands.text(BandList::Band1Rx).empty());
    int channels = 0;
    for (int row = 1; row <= ChannelCount; ++row)
        channels += ws().table.isChannel(row) ? 1 : 0;
    EXPECT_GT(channels, 0);

    // Change a channel, write it, empty the table, read it back.
    const std::string band = ws().bands.text(BandList::Band1Rx);
    // The first three characters of the band text give the whole-MHz part. With a band text of
    // "400-470MHz" this yields "400.50000".
    const std::string frequency = band.substr(0, 3) + ".50000";
    ws().table.setCell(ColRxFreq, 1, frequency);
    ws().table.setCell(ColTxFreq, 1, frequency);
    mainWindow().writeRadio();
    EXPECT_TRUE(messagesShown.empty());
    EXPECT_EQ(windows->transferDialog().gauge().value(), 203);
    // Emptying the table before reading back proves that row 1's frequency came from the radio's
    // memory.
    ws().table.clearChannels();
    mainWindow().readRadio();
    EXPECT_EQ(ws().table.cell(ColRxFreq, 1), frequency);
}

}  // namespace
}  // namespace kd72::ui::test
