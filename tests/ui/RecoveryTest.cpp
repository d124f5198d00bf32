// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <signal.h>

#include <chrono>

#include "EditingFixture.h"
#include "files/ChannelFile.h"
#include "files/RecoveryCopies.h"
#include "support/EndedProgram.h"
#include "ui/RecoveryKeeper.h"
#include "ui/SessionEnd.h"

namespace kd72::ui::test {
namespace {

using namespace std::chrono_literals;
using kd72::test::endedProgram;

// The window with a recovery folder of its own, kept 50 ms after a change.
class Recovery : public EditingFixture {
protected:
    // The recovery folder lies inside the test folder. The keeper is built after startEditing and
    // writes its copy 50 ms after a change.
    void SetUp() override
    {
        EditingFixture::SetUp();
        folder = dir.filePath(QStringLiteral("recovery")).toStdString();
        startEditing();
        keeper = std::make_unique<RecoveryKeeper>(mainWindow(), ws(), modalSteps, folder, 50ms);
    }
    // The keeper is destroyed before the fixture's own teardown runs.
    void TearDown() override
    {
        keeper.reset();
        EditingFixture::TearDown();
    }

    bool copyExists() { return QFile::exists(QString::fromStdString(keeper->copyPath())); }
    // The copy is written from the event loop once the delay passes, so this waits up to 5 s for
    // it.
    bool copyAppears()
    {
        return QTest::qWaitFor([this] { return copyExists(); }, 5000);
    }

    // A copy left by a program that has ended, holding channel 9 at 436 MHz.
    QString leftCopy()
    {
        // The left copy takes this workspace's language and words, so reading it back produces the
        // same texts.
        Workspace left;
        left.language = ws().language;
        left.words = ws().words;
        left.table.setRow(
            9, {"", "436.00000", "禁用", "436.00000", "禁用", "高功率", "宽带", "启用", "禁用", "启用", "禁用"});
        RecoveryCopies copies(folder, endedProgram());
        // keep, like openChannelFile below, returns false on success, as the asserts expect.
        EXPECT_FALSE(copies.keep(left));
        return QString::fromStdString(copies.path());
    }

    std::string folder;
    std::unique_ptr<RecoveryKeeper> keeper;
};

TEST_F(Recovery, UnsavedChangesAreKeptUntilTheyAreSaved)
{
    EXPECT_FALSE(copyExists());
    typeFrequency(ColRxFreq, 5, QStringLiteral("435"));
    ASSERT_TRUE(copyAppears());
    Workspace kept;
    kept.language = ws().language;
    ASSERT_FALSE(openChannelFile(keeper->copyPath(), kept));
    EXPECT_EQ(kept.table.cell(ColRxFreq, 5), "435.00000");

    // chosenFile answers the save-file dialog, so saveFile writes here without asking.
    chosenFile = dir.filePath(QStringLiteral("set-up.r40"));
    ASSERT_TRUE(mainWindow().saveFile());
    EXPECT_FALSE(copyExists());
}

TEST_F(Recovery, ChangesDiscardedTakeTheirCopyWithThem)
{
    typeFrequency(ColRxFreq, 5, QStringLiteral("435"));
    ASSERT_TRUE(copyAppears());
    // Answering 1 discards the changes, and the copy is removed along with them.
    onQuestion = [](const QString&, const QStringList&) { return 1; };  // don't save
    mainWindow().menu().newTable->trigger();
    EXPECT_FALSE(mainWindow().hasUnsavedChanges());
    EXPECT_FALSE(copyExists());
}

TEST_F(Recovery, NextStartOffersWhatAnEndedProgramLeft)
{
    struct Case {
        const char* name;
        int answer;  // Recover, Discard, or the box closed
        bool recovered;
        bool copyStays;
    };
    // Recovery comes last, so the checks after the loop see a recovered table. Closing the box
    // keeps the copy for a later start; discarding removes it.
    const Case cases[] = {
        {"box closed", 2, false, true},
        {"discarded", 1, false, false},
        {"recovered", 0, true, false},
    };
    for (const Case& c : cases) {
        const QString left = leftCopy();
        // The question gives the left copy's modification time as HH:mm.
        const QString time = QFileInfo(left).lastModified().toString(QStringLiteral("HH:mm"));
        onQuestion = [&c](const QString&, const QStringList&) { return c.answer; };
        questionsAsked.clear();
        keeper->offerLeftBehind();
        ASSERT_EQ(questionsAsked.size(), 1u) << c.name;
        EXPECT_TRUE(
            questionsAsked[0].endsWith(QString::fromUtf8("|要恢复 ") + time + QString::fromUtf8(" 时未保存的信道吗？")))
            << questionsAsked[0].toStdString() << " at " << time.toStdString();
        EXPECT_EQ(ws().table.cell(ColRxFreq, 9) == "436.00000", c.recovered) << c.name;
        EXPECT_EQ(mainWindow().hasUnsavedChanges(), c.recovered) << c.name;
        EXPECT_EQ(QFile::exists(left), c.copyStays) << c.name;
        // Each case starts without the previous case's copy.
        QFile::remove(left);
    }
    // Recovered, the changes are this program's unsaved changes now.
    EXPECT_TRUE(caption().startsWith(QLatin1Char('*')));
    EXPECT_TRUE(copyAppears());
}

TEST_F(Recovery, TerminationKeepsTheCopyAndEndsTheProgram)
{
    // With a one-hour delay, only the termination path can write the copy within the 5 s wait.
    keeper = std::make_unique<RecoveryKeeper>(mainWindow(), ws(), modalSteps, folder, 1h);
    int ended = 0;
    const SessionEnd end(mainWindow(), *keeper, [&ended] { ++ended; });
    typeFrequency(ColRxFreq, 5, QStringLiteral("435"));
    ::raise(SIGTERM);
    // SessionEnd handles SIGTERM by writing the copy at once and then calling the callback.
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended > 0; }, 5000));
    EXPECT_TRUE(copyExists()) << "written at once, not after the delay";
    EXPECT_EQ(ended, 1);
}

TEST_F(Recovery, HangUpDuringATransferCancelsItBeforeTheProgramEnds)
{
    int ended = 0;
    const SessionEnd end(mainWindow(), *keeper, [&ended] { ++ended; });
    // The transfer stays running until released, so SIGHUP arrives while it is still running.
    backend.holdUntilReleased = true;
    onModal = runOneTransfer([&](TransferDialog&) {
        ::raise(SIGHUP);
        EXPECT_TRUE(QTest::qWaitFor([this] { return backend.cancels > 0; }, 5000));
        EXPECT_EQ(ended, 0) << "not while the transfer runs";
    });
    mainWindow().readRadio();
    EXPECT_EQ(backend.cancels, 1);
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended > 0; }, 5000));
}

}  // namespace
}  // namespace kd72::ui::test
