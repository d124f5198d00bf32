#include <QApplication>
#include <QTimer>

#include <cstring>

#include "ui/FirstPaintProbe.h"
#include "ui/LinkBackend.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/ScreenshotTour.h"

namespace {

// The argument after `option`, or empty when the option is not given.
const char* optionValue(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    return nullptr;
}

bool hasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace kd72::ui;

    // --simulated-radio: a radio answers on every COM port, to try the program without one.
    std::unique_ptr<LinkBackend> backend = simulatedRadioBackend();
    ProgramWindows windows(*backend, QCoreApplication::applicationDirPath());
    if (const char* folder = optionValue(argc, argv, "--screenshots"))
        return takeScreenshots(windows, *backend, QString::fromLocal8Bit(folder)) ? 0 : 1;
    if (hasOption(argc, argv, "--quit-after-first-paint"))
        quitAfterFirstPaint(windows.form1());
    windows.form1().show();
    return app.exec();
}
