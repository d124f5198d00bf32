// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "table/ChannelTable.h"

namespace kd72 {

// How the channel grid looks: sizes, backgrounds and fonts by cell position.
namespace GridLook {

inline constexpr std::array<int, ColumnCount> ColumnWidths{30, 72, 73, 72, 73, 60, 60, 64, 83, 60, 60};
inline constexpr int RowHeight = 20;
inline constexpr int GridLineWidth = 1;
inline constexpr int TextTopInset = 2;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Band{241, 235, 241};
inline constexpr Rgb Window{255, 255, 255};

inline constexpr Rgb CurrentChannel{255, 214, 102};
inline constexpr Rgb SelectedChannel{204, 224, 255};

// The fixed header row and channel-number column are silver; channel rows
// 1, 4, 7 ... 199 are banded. The banding belongs to the row, not the channel.
Rgb background(int col, int row);

// Which channels stand out: the current one, and a run of channels selected
// for copying (none when `firstSelected` is 0).
struct ChannelMarks {
    int current = 0;
    int firstSelected = 0;
    int lastSelected = 0;
    bool operator==(const ChannelMarks&) const = default;
};
// The background with the marks: the current channel's number cell in its
// own colour (framed by the grid), the cells of selected channels in the
// selection colour; everything else as background().
Rgb background(int col, int row, const ChannelMarks& marks);

enum class Font {
    Default,    // the window's font
    PowerCell,  // Arial, 12 px, regular, in the button-text colour
};
Font font(int col, int row);
inline constexpr int PowerFontPixelSize = 12;
// The window font is drawn at this size; its family follows the platform.
inline constexpr int DefaultFontPixelSize = 12;

}  // namespace GridLook

}  // namespace kd72
