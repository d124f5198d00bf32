// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Skins.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <utility>

// The skins' resources live in a static library; make sure they are linked in.
static void initSkinResources() { Q_INIT_RESOURCE(skins); }

namespace kd72::ui {

namespace {

using Colours = std::array<std::pair<const char*, const char*>, 18>;

// The skins' colours, by the token names the style sheet uses. Each skin has
// its own bars and a status bar in its darkest colour, so the three are told
// apart at a glance.
// clang-format off
const std::array<Colours, SkinCount> skinColours{{
    // 蓝色一族: cool blues.
    {{{"window", "#dde8f6"}, {"panel", "#f2f7fd"}, {"field", "#ffffff"}, {"text", "#1b2a3d"},
      {"barTop", "#f4f8ff"}, {"barBottom", "#b4cdee"}, {"border", "#7fa3d1"}, {"hover", "#d3e3f8"},
      {"accent", "#2f6fc4"}, {"accentDark", "#1d4f96"}, {"accentText", "#ffffff"},
      {"buttonTop", "#fdfeff"}, {"buttonBottom", "#cddff5"}, {"disabled", "#e9eef5"},
      {"disabledText", "#8a96a6"}, {"statusTop", "#3f7fd0"}, {"statusBottom", "#1d4f96"},
      {"statusText", "#ffffff"}}},
    // 钢板: brushed steel greys.
    {{{"window", "#cfd3d7"}, {"panel", "#e3e5e8"}, {"field", "#f8f8f8"}, {"text", "#1e2226"},
      {"barTop", "#f2f3f4"}, {"barBottom", "#9da4ab"}, {"border", "#7b838b"}, {"hover", "#c4c9ce"},
      {"accent", "#505d6a"}, {"accentDark", "#2f3842"}, {"accentText", "#ffffff"},
      {"buttonTop", "#f7f8f9"}, {"buttonBottom", "#b6bcc2"}, {"disabled", "#d9dcdf"},
      {"disabledText", "#858b92"}, {"statusTop", "#6b7680"}, {"statusBottom", "#3b444d"},
      {"statusText", "#f2f4f6"}}},
    // 咖啡: coffee browns on cream.
    {{{"window", "#eadcc9"}, {"panel", "#f8f1e7"}, {"field", "#fffdf9"}, {"text", "#3b2a1e"},
      {"barTop", "#f7ecdd"}, {"barBottom", "#c9a47c"}, {"border", "#9c7650"}, {"hover", "#ead6bd"},
      {"accent", "#85532c"}, {"accentDark", "#5e3a1f"}, {"accentText", "#fff8ee"},
      {"buttonTop", "#fffaf3"}, {"buttonBottom", "#dcc3a3"}, {"disabled", "#eee4d8"},
      {"disabledText", "#a39483"}, {"statusTop", "#8a5a34"}, {"statusBottom", "#5a371d"},
      {"statusText", "#fbeedc"}}},
}};
// clang-format on

QString styleSheetTemplate()
{
    initSkinResources();
    QFile file(QStringLiteral(":/skins/skin.qss"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString skinStyleSheet(int number)
{
    if (number < 1 || number > SkinCount)
        return {};
    QString sheet = styleSheetTemplate();
    // Longer names first, so that "@accent" does not eat "@accentDark".
    Colours colours = skinColours[static_cast<std::size_t>(number - 1)];
    std::sort(colours.begin(), colours.end(),
              [](const auto& a, const auto& b) { return qstrlen(a.first) > qstrlen(b.first); });
    for (const auto& [name, colour] : colours)
        sheet.replace(QLatin1Char('@') + QLatin1String(name), QLatin1String(colour));
    return sheet;
}

void applySkin(int number) { qApp->setStyleSheet(skinStyleSheet(number)); }

}  // namespace kd72::ui
