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

using Colours = std::array<std::pair<const char*, const char*>, 16>;

// The skins' colours, by the token names the style sheet uses.
const std::array<Colours, SkinCount> skinColours{{
    // 蓝色一族: cool blues.
    {{{"window", "#e8f0fa"}, {"panel", "#f4f8fd"}, {"field", "#ffffff"}, {"text", "#1b2a3d"},
      {"barTop", "#f3f8ff"}, {"barBottom", "#c9dcf3"}, {"border", "#8fb0d8"}, {"hover", "#dce9f9"},
      {"accent", "#3a7bd5"}, {"accentDark", "#1f5aa8"}, {"accentText", "#ffffff"},
      {"buttonTop", "#fdfeff"}, {"buttonBottom", "#d6e4f5"}, {"disabled", "#eef2f7"},
      {"disabledText", "#8a96a6"}, {"statusText", "#1f5aa8"}}},
    // 钢板: brushed steel greys.
    {{{"window", "#d9dcdf"}, {"panel", "#e6e8ea"}, {"field", "#f7f7f7"}, {"text", "#202326"},
      {"barTop", "#f0f1f2"}, {"barBottom", "#b8bdc2"}, {"border", "#8c9299"}, {"hover", "#cdd1d5"},
      {"accent", "#5d6b78"}, {"accentDark", "#39434d"}, {"accentText", "#ffffff"},
      {"buttonTop", "#f5f6f7"}, {"buttonBottom", "#c3c8cd"}, {"disabled", "#dfe1e3"},
      {"disabledText", "#8d9298"}, {"statusText", "#39434d"}}},
    // 咖啡: coffee browns on cream.
    {{{"window", "#efe6da"}, {"panel", "#f8f2ea"}, {"field", "#fffdf9"}, {"text", "#3b2a1e"},
      {"barTop", "#f6ede2"}, {"barBottom", "#d7c1a6"}, {"border", "#a88a6a"}, {"hover", "#eadbc8"},
      {"accent", "#8b5a33"}, {"accentDark", "#6a4224"}, {"accentText", "#fffaf3"},
      {"buttonTop", "#fffaf3"}, {"buttonBottom", "#e0cdb5"}, {"disabled", "#efe7dd"},
      {"disabledText", "#a39483"}, {"statusText", "#6a4224"}}},
}};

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
    std::sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        return qstrlen(a.first) > qstrlen(b.first);
    });
    for (const auto& [name, colour] : colours)
        sheet.replace(QLatin1Char('@') + QLatin1String(name), QLatin1String(colour));
    return sheet;
}

void applySkin(int number)
{
    qApp->setStyleSheet(skinStyleSheet(number));
}

}  // namespace kd72::ui
