// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kd72::ui {

// The three skins of the Options menu: 1 "蓝色一族", 2 "钢板", 3 "咖啡".
inline constexpr int SkinCount = 3;

// The style sheet of skin `number` (1 to 3); empty for any other number.
QString skinStyleSheet(int number);

// Gives every window of the program the look of skin `number`.
void applySkin(int number);

}  // namespace kd72::ui
