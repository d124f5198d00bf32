// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtRepeatTimer.h"

namespace kd72::ui {

QtRepeatTimer::QtRepeatTimer(std::function<void()> onTimeout)
{
    timer_.setObjectName("Timer1");
    // Connected without a context object, so the connection lasts exactly as long as timer_.
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
}

}  // namespace kd72::ui
