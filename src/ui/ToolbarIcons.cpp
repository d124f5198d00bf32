// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ToolbarIcons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "ui/ProgramIcon.h"

namespace kd72::ui {

namespace {

// The pen colour of the page's edge.
const QColor outline(60, 64, 72);

// A page whose top-right corner is cut along the line (19,3) to (26,10). The grey triangle filled
// there is the folded corner, and three lines stand for the text.
void drawPage(QPainter& p)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(19, 3);
    page.lineTo(26, 10);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(215, 222, 232));
    p.drawPolygon(QPolygonF({QPointF(19, 3), QPointF(19, 10), QPointF(26, 10)}));
    p.setPen(QPen(QColor(150, 165, 185), 1.2));
    // y takes the values 15, 19 and 23; the next value, 27, is past 25.
    for (int y = 15; y <= 25; y += 4)
        p.drawLine(QPointF(10, y), QPointF(23, y));
}

// A thick arrow from `from` to `to`, with its head at `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    const QLineF line(from, to);
    // Runs from the tip back toward `from`, cut to 7 units: the length of the head.
    QLineF back(to, from);
    back.setLength(7);
    QLineF left = back;
    // setAngle turns the line about the tip and keeps its length, so at ±35 degrees the two p2
    // points are the barbs of a head 70 degrees wide.
    left.setAngle(back.angle() + 35);
    QLineF right = back;
    right.setAngle(back.angle() - 35);
    p.setPen(QPen(color.darker(130), 1));
    p.setBrush(color);
    QPen shaft(color, 3.6, Qt::SolidLine, Qt::RoundCap);
    // save and restore put the thin outline pen back for the head's polygon.
    p.save();
    p.setPen(shaft);
    // The shaft ends 0.6 of the way along `back`, 4.2 units before the tip and inside the head, so
    // its round cap does not show past the point.
    p.drawLine(QLineF(from, back.pointAt(0.6)));
    p.restore();
    p.drawPolygon(QPolygonF({to, left.p2(), right.p2()}));
}

}  // namespace

QIcon newTableIcon()
{
    return paintedIcon([](QPainter& p) {
        drawPage(p);
        // A spark in the corner marks the new table.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 190, 30));
        QPainterPath star;
        // A star centred on (6,6) that starts at its top point. Angles go clockwise from straight
        // up in steps of 45 degrees. Odd steps use the inner radius 2.2 and even steps the outer
        // radius 6; step 2, for example, is at 90 degrees and gives the outer point (12,6).
        star.moveTo(6, 0);
        for (int i = 1; i < 8; ++i) {
            const qreal r = (i % 2) ? 2.2 : 6;
            const qreal a = i * 3.14159265 / 4;
            star.lineTo(6 + r * std::sin(a), 6 - r * std::cos(a));
        }
        star.closeSubpath();
        p.drawPath(star);
    });
}

QIcon openFileIcon()
{
    return paintedIcon([](QPainter& p) {
        p.setPen(QPen(QColor(150, 110, 20), 1.2));
        p.setBrush(QColor(235, 190, 80));
        p.drawRoundedRect(QRectF(3, 7, 24, 20), 2, 2);
        // The folder's tab, above the back panel.
        p.drawRect(QRectF(3, 5, 10, 4));
        QLinearGradient flap(0, 12, 0, 27);
        flap.setColorAt(0, QColor(255, 225, 130));
        flap.setColorAt(1, QColor(240, 190, 70));
        p.setBrush(flap);
        // The front flap's top edge (x 8 to 31) is shifted right of its bottom edge (x 3 to 26),
        // so it leans open.
        p.drawPolygon(QPolygonF({QPointF(8, 13), QPointF(31, 13), QPointF(26, 27), QPointF(3, 27)}));
    });
}

QIcon saveFileIcon()
{
    return paintedIcon([](QPainter& p) {
        p.setPen(QPen(QColor(30, 50, 100), 1.2));
        p.setBrush(QColor(60, 100, 180));
        QPainterPath disk;
        // A disk with its top-right corner cut from (24,4) to (28,8).
        disk.moveTo(4, 4);
        disk.lineTo(24, 4);
        disk.lineTo(28, 8);
        disk.lineTo(28, 28);
        disk.lineTo(4, 28);
        disk.closeSubpath();
        p.drawPath(disk);
        p.setBrush(QColor(225, 230, 238));
        // The shutter at the top, with a darker slot in it; the white rectangle below is the
        // label.
        p.drawRect(QRectF(9, 4, 13, 9));
        p.setBrush(QColor(60, 100, 180));
        p.drawRect(QRectF(17, 6, 3, 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 17, 16, 11));
    });
}

QIcon readRadioIcon()
{
    return paintedIcon([](QPainter& p) {
        // Shifted left by 4, the body spans x 4 to 20, and the arrow runs from its edge to the
        // right, away from the radio.
        drawRadio(p, -4, 0, 1);
        drawArrow(p, QPointF(19, 22), QPointF(31, 22), QColor(40, 170, 70));
    });
}

QIcon writeRadioIcon()
{
    return paintedIcon([](QPainter& p) {
        // Shifted right by 6, the body spans x 14 to 30, and the arrow points at it, its tip at x
        // 13 just short of the body.
        drawRadio(p, 6, 0, 1);
        drawArrow(p, QPointF(0, 22), QPointF(13, 22), QColor(220, 90, 30));
    });
}

}  // namespace kd72::ui
