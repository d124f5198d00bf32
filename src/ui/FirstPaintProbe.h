// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kd72::ui {

// For the start-up benchmark: prints the milliseconds since the process
// started once `window` has been painted for the first time, then quits.
void quitAfterFirstPaint(QWidget& window);

}  // namespace kd72::ui
