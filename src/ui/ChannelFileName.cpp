// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChannelFileName.h"

#include <QFileInfo>

namespace kd72::ui {

// An empty path, or one that already has any suffix such as "a.txt", is returned unchanged.
QString withChannelFileExtension(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".r40");
}

}  // namespace kd72::ui
