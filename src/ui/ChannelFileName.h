// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kd72::ui {

// The save dialog's name with ".r40" appended when no extension was typed.
QString withChannelFileExtension(const QString& path);

}  // namespace kd72::ui
