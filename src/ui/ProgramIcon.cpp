// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace kd72::ui {

// Works in the 32-unit square of the icons. The save, translate, scale and restore around the
// drawing give the caller back the painter's transform, pen and brush unchanged, so callers can
// shift the radio: the toolbar icons place it at x -4 and at x 6.
void drawRadio(QPainter& p, qreal x, qreal y, qreal scale)
{
    p.save();
    p.translate(x, y);
    // Applied after the translation, so (x, y) is in the caller's units and the shapes are scaled
    // about that corner.
    p.scale(scale, scale);
    // Antenna, then the body with its display, speaker grille and PTT key.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(9, 1, 3.5, 10), 1.5, 1.5);
    QLinearGradient body(8, 0, 24, 0);
    body.setColorAt(0, QColor(70, 74, 82));
    body.setColorAt(1, QColor(28, 30, 36));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 8, 16, 23), 3, 3);
    p.setBrush(QColor(150, 210, 120));
    p.drawRect(QRectF(10.5, 11, 11, 6));
    p.setBrush(QColor(20, 20, 22));
    for (int row = 0; row < 3; ++row)
        p.drawRect(QRectF(11, 20 + row * 3, 10, 1.4));
    p.setBrush(QColor(230, 120, 30));
    // The orange key spans x 6.5 to 8 and so sits against the left edge of the body, which starts
    // at x 8.
    p.drawRect(QRectF(6.5, 14, 1.5, 5));
    p.restore();
}

QIcon programIcon()
{
    // An offset of 0 and a scale of 1 fill the whole square that paintedIcon paints.
    return paintedIcon([](QPainter& p) { drawRadio(p, 0, 0, 1); });
}

}  // namespace kd72::ui
