// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScreenshotTour.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTabWidget>

#include "ui/ChannelSheet.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/TransferBackend.h"

namespace kd72::ui {

namespace {

// Fills the workspace from the radio on the calling thread. If the port does not open, the read is
// skipped and the workspace stays as it was.
void readRadio(ProgramWindows& windows, TransferBackend& backend)
{
    PortSetup setup;
    setup.fast = true;
    // openPort returns a message only on failure.
    if (backend.openPort(setup))
        return;
    TransferHooks hooks;
    // run is called here on the window's thread and not on a worker, so steps meant for the
    // model's thread run inline.
    hooks.onModelThread = [](const std::function<void()>& step) { step(); };
    hooks.progress = [](int) {};
    // prepare comes before run, in the same order as when the transfer dialog is shown.
    backend.prepare(windows.workspace());
    backend.run(TransferKind::Read, windows.workspace(), hooks);
    backend.closePort();
}

bool savePage(MainWindow& window, int page, const QString& path)
{
    // processEvents lets the new page lay out and paint before grab takes the picture.
    window.pages().setCurrentIndex(page);
    QApplication::processEvents();
    // grab renders the whole main window. With no format given, save picks the format from the
    // ".png" suffix.
    return window.grab().save(path);
}

// The printable channel sheet as a PDF file; scripts/screenshots.sh makes
// the README's picture of its first page.
bool saveSheet(MainWindow& window, const QString& path)
{
    QFile file(path);
    // Fails when the file cannot be opened, or when the PDF is empty or cannot be written.
    return file.open(QIODevice::WriteOnly) && file.write(channelSheetPdf(window.channelSheet())) > 0;
}

}  // namespace

bool takeScreenshots(ProgramWindows& windows, TransferBackend& backend, const QString& folder)
{
    // A folder that cannot be made shows up later as failed saves.
    QDir().mkpath(folder);
    MainWindow& window = windows.mainWindow();
    window.show();
    QApplication::processEvents();
    // Read before the first picture, so the pages show the radio's channels.
    readRadio(windows, backend);
    window.selectLanguage(1);
    bool saved = savePage(window, 0, folder + QStringLiteral("/channels-zh.png"));
    // Each savePage call comes before "&& saved", so one failed picture does not skip the ones
    // after it.
    saved = savePage(window, 1, folder + QStringLiteral("/options-zh.png")) && saved;
    saved = savePage(window, 2, folder + QStringLiteral("/bands-zh.png")) && saved;
    window.selectLanguage(2);
    saved = savePage(window, 0, folder + QStringLiteral("/channels-en.png")) && saved;
    return saveSheet(window, folder + QStringLiteral("/channel-sheet.pdf")) && saved;
}

}  // namespace kd72::ui
