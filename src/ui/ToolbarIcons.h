// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace kd72::ui {

// The pictures of the toolbar's five buttons, drawn here so they look the
// same on every desktop and need no image files.
QIcon newTableIcon();
QIcon openFileIcon();
QIcon saveFileIcon();
QIcon readRadioIcon();
QIcon writeRadioIcon();

}  // namespace kd72::ui
