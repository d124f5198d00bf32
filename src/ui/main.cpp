// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/ProgramVersion.h"
#include "app/Usage.h"
#include "app/WindowArgs.h"
#include "base/MessageIds.h"
#include "files/RecoveryCopies.h"
#include "link/PosixSerialLine.h"
#include "ui/FirstPaintProbe.h"
#include "ui/LinkBackend.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/RecoveryKeeper.h"
#include "ui/ScreenshotTour.h"
#include "ui/SessionEnd.h"

namespace {

std::string programDirectory()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// While the toolkit starts: a display that is named but cannot be reached
// ends it with a fatal message and an abort. This says instead what is
// missing and what works without a window, and ends with the usage status.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(std::string message) : previous_(qInstallMessageHandler(&handle))
    {
        text() = std::move(message);
    }
    ~DisplayFailureGuard() { qInstallMessageHandler(previous_); }
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    // The handler is a plain function; the message waits for it here.
    static std::string& text()
    {
        static std::string message;
        return message;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
            return;
        }
        std::fputs(text().c_str(), stderr);
        std::_Exit(kd72::NoDisplayStatus);
    }

    QtMessageHandler previous_;
};

}  // namespace

// An exception that escapes ends the program with its message, which is all
// there is left to do then.
int main(int argc, char** argv)  // NOLINT(bugprone-exception-escape)
{
    const std::vector<std::string> args(argv, argv + argc);
    if (kd72::asksForHelp(args)) {
        std::fputs(kd72::programUsage(), stdout);
        return kd72::outputStatus(0, programDirectory());
    }
    if (kd72::asksForVersion(args)) {
        std::printf("kd72 %s\n", kd72::programVersion());
        return kd72::outputStatus(0, programDirectory());
    }
    // A verb runs the program as a command, without any window.
    if (argc > 1 && kd72::isCommandLineVerb(argv[1]))
        return kd72::runCommandLine(argc, argv, programDirectory());
    // Checked before any window exists, so that a mistyped option needs no display.
    const auto parsed = kd72::parseWindowArgs(args);
    if (const auto* error = std::get_if<kd72::UsageError>(&parsed))
        return kd72::reportUsageError(*error, programDirectory());
    const kd72::WindowArgs& options = std::get<kd72::WindowArgs>(parsed);
    // Also before any window: without a display the toolkit would abort.
    if (const auto missing = kd72::missingDisplay(std::getenv)) {
        std::fputs(kd72::noDisplayMessage(*missing, programDirectory()).c_str(), stderr);
        return kd72::NoDisplayStatus;
    }

    std::optional<DisplayFailureGuard> guard;
    guard.emplace(
        kd72::noDisplayMessage({kd72::IdDisplayUnreachable, {kd72::namedDisplay(std::getenv)}}, programDirectory()));
    QApplication app(argc, argv);
    guard.reset();
    using namespace kd72::ui;

    // The built-in radio answers on every COM port, so the program can be
    // tried without a radio; the screenshots read it too.
    const bool simulated = options.simulatedRadio || options.screenshotFolder;
    std::unique_ptr<LinkBackend> backend = simulated ? simulatedRadioBackend() : serialPortBackend();
    ProgramWindows windows(*backend, QString::fromStdString(programDirectory()));
    if (options.screenshotFolder)
        return takeScreenshots(windows, *backend, QString::fromStdString(*options.screenshotFolder)) ? 0 : 1;
    if (options.quitAfterFirstPaint) {
        quitAfterFirstPaint(windows.mainWindow());
        windows.mainWindow().show();
        return app.exec();
    }
    // Unsaved changes outlive a crash, a kill and the end of the session.
    RecoveryKeeper keeper(windows.mainWindow(), windows.workspace(), ModalSteps::real(),
                          kd72::recoveryFolder(std::getenv));
    const SessionEnd sessionEnd(windows.mainWindow(), keeper, &QCoreApplication::quit);
    windows.mainWindow().show();
    // Once the window is up, in its language: what an earlier run left unsaved.
    QTimer::singleShot(0, &keeper, &RecoveryKeeper::offerLeftBehind);
    return app.exec();
}
