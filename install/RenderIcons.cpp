// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's icon into the hicolor theme's sizes for the desktop
// menu: <folder>/<n>x<n>/apps/kd72.png. Run by the build.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>

#include "ui/ProgramIcon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: RenderIcons FOLDER\n");
        return 2;
    }
    // Setting this before the application exists lets the build draw the icons without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing is scaled by size/32, so 16 pixels gives 0.5 and 256 gives 8.
        kd72::ui::drawRadio(painter, 0, 0, size / 32.0);
        // Painting ends before the image is saved.
        painter.end();
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        // The first size that cannot be written stops the run with status 1, leaving the sizes
        // already written in place.
        if (!image.save(QString::fromStdString((folder / "kd72.png").string()), "PNG")) {
            std::fprintf(stderr, "RenderIcons: cannot write %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
