// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/EditorView.h"
#include "editing/RepeatTimer.h"

namespace kd72 {

struct Workspace;
class OptionModel;

// Press-and-hold on "自动添加": one channel at once, the next after 1000 ms,
// then one every 200 ms until the button is released or row 199 is filled.
// Values start from band 1's lower limit and wrap around at its upper limit;
// the step comes from the step list.
class AutoFill {
public:
    static constexpr int FirstRepeatMs = 1000;
    static constexpr int RepeatMs = 200;

    AutoFill(Workspace& ws, EditorView& view, RepeatTimer& timer);

    // Mouse button pressed on the button. Throws ConversionError; the timer is
    // then stopped, so a failing step is not repeated behind the error box.
    void press();
    // The timer expired. Throws and stops like press().
    void tick();
    // Mouse button released.
    void release();

private:
    void addNext(double step);
    void showCurrentFrequency();

    Workspace& ws_;
    EditorView& view_;
    RepeatTimer& timer_;
};

// The step list's step in MHz: 0 when nothing is selected.
double autoFillStep(const OptionModel& options);

}  // namespace kd72
