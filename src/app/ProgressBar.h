// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

namespace kd72 {

// The transfer's 203 steps as a bar on a terminal; silent otherwise.
class ProgressBar {
public:
    ProgressBar(std::FILE* out, bool enabled) : out_(out), enabled_(enabled) {}

    void show(int count);
    // Ends the bar's line, if one was drawn.
    void finish();

private:
    std::FILE* out_;
    bool enabled_;
    int shown_ = -1;
};

}  // namespace kd72
