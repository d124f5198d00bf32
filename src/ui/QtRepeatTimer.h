// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include <functional>

#include "editing/RepeatTimer.h"

namespace kd72::ui {

// The repeat timer of press-and-hold on a QTimer (object name "Timer1").
class QtRepeatTimer : public RepeatTimer {
public:
    explicit QtRepeatTimer(std::function<void()> onTimeout);

    void start(int intervalMs) override { timer_.start(intervalMs); }
    void setInterval(int intervalMs) override { timer_.setInterval(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace kd72::ui
