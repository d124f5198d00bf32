// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HoldButton.h"

#include <QMouseEvent>

namespace kd72::ui {

void HoldButton::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first; held and letGo are emitted for the left button only.
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit held();
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit letGo();
}

}  // namespace kd72::ui
