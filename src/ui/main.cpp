#include <QApplication>
#include <QTimer>

#include <cstring>

#include "ui/FirstPaintProbe.h"
#include "ui/LinkBackend.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"

namespace {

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
    if (hasOption(argc, argv, "--quit-after-first-paint"))
        quitAfterFirstPaint(windows.form1());
    windows.form1().show();
    return app.exec();
}
