// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QPainter;

namespace kd72::ui {

// The hand-held radio: the program's icon and the about window's picture.
QIcon programIcon();

// Draws the radio into the 32 x 32 square at (x, y) scaled by `scale`.
void drawRadio(QPainter& painter, qreal x, qreal y, qreal scale);

// An icon painted by `draw` into a 32 x 32 square, at the usual sizes.
template <typename Draw>
QIcon paintedIcon(Draw draw);

}  // namespace kd72::ui

#include "ui/PaintedIcon.inl"
