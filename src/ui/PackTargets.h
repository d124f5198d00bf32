// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <functional>
#include <span>

class QObject;
class QWidget;

namespace kd72::ui {

// The four windows a language pack relabels.
enum class PackWindow { Main, About, Transfer, Message };
inline constexpr int PackWindowCount = 4;

enum class Decoration {
    None,
    Ellipsis,    // "..." appended (the About entry)
    FiveBlanks,  // five blanks in front (status bars)
};

// One control that shows the text of one pack id.
struct PackTarget {
    int id;
    PackWindow window;
    const char* object;  // objectName of the control within its window
    Decoration decoration;
};

// Every pack id and the controls it labels, window by window.
std::span<const PackTarget> packTargets();

// Gives every target its pack text. `windows` is indexed by PackWindow.
void applyPackTexts(const std::function<QString(int id)>& text, const std::array<QWidget*, PackWindowCount>& windows);

// The control named `name` in `window` (the window itself included), not
// looking into other windows it happens to own.
QObject* findTarget(QWidget* window, const QString& name);

// A menu caption without its accelerator, for controls that share the text
// but have none of their own: "功能选项(&Y)" gives "功能选项".
QString withoutAccelerator(QString caption);

// Sets the text a control shows: an action's or menu's text, a button's or
// label's text, a group box's title, a tab page's tab text, a window's title.
void setTargetText(QObject* target, const QString& text);
// The text a control shows, read where setTargetText puts it; empty for none.
QString targetText(QObject* target);

}  // namespace kd72::ui
