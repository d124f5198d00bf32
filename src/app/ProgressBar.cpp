// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgressBar.h"

#include <charconv>
#include <string>

#include "link/TransferResult.h"

namespace kd72 {

namespace {

constexpr int Width = 40;

}  // namespace

void ProgressBar::show(int count)
{
    // A count already drawn is skipped, so repeated reports cost no output. shown_ starts at -1,
    // so the first call always draws.
    if (!enabled_ || count == shown_)
        return;
    shown_ = count;
    const int filled = count * Width / ProgressMaximum;
    // The carriage return puts each drawing over the last one on the same line.
    std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(Width - filled), '.') + "] ";
    char number[8];
    line.append(number, std::to_chars(number, number + sizeof number, count).ptr);
    line += '/';
    line.append(number, std::to_chars(number, number + sizeof number, ProgressMaximum).ptr);
    std::fputs(line.c_str(), out_);
    std::fflush(out_);
}

void ProgressBar::finish()
{
    if (enabled_ && shown_ >= 0)
        std::fputs("\n", out_);
    // Back to -1, so a later show() draws even a count seen before.
    shown_ = -1;
}

}  // namespace kd72
