// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace kd72::ui {

// Shows a model's list in a combo box without running its handlers: the
// items (replaced only when they differ), the selection (-1 for none) and
// whether it can be used.
void showList(QComboBox& box, const std::vector<std::string>& items, int selected, bool enabled = true);

}  // namespace kd72::ui
