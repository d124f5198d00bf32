#include <QApplication>

#include <cstring>
#include <filesystem>

#include "app/CommandLine.h"
#include "link/PosixSerialLine.h"
#include "ui/FirstPaintProbe.h"
#include "ui/LinkBackend.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/ScreenshotTour.h"

namespace {

bool hasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// The argument after `option`; null when the option is not given.
const char* optionValue(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    return nullptr;
}

std::string programDirectory()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv)
{
    // A verb runs the program as a command, without any window.
    if (argc > 1 && kd72::isCommandLineVerb(argv[1]))
        return kd72::runCommandLine(argc, argv, programDirectory());

    QApplication app(argc, argv);
    using namespace kd72::ui;

    // --simulated-radio: the built-in radio answers on every COM port, so the
    // program can be tried without a radio.
    const bool simulated = hasOption(argc, argv, "--simulated-radio") || optionValue(argc, argv, "--screenshots");
    std::unique_ptr<LinkBackend> backend = simulated ? simulatedRadioBackend() : serialPortBackend();
    ProgramWindows windows(*backend, QString::fromStdString(programDirectory()));
    if (const char* folder = optionValue(argc, argv, "--screenshots"))
        return takeScreenshots(windows, *backend, QString::fromLocal8Bit(folder)) ? 0 : 1;
    if (hasOption(argc, argv, "--quit-after-first-paint"))
        quitAfterFirstPaint(windows.form1());
    windows.form1().show();
    return app.exec();
}
