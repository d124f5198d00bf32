// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PackTargets.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>

namespace kd72::ui {

namespace {

using W = PackWindow;
using D = Decoration;

// Each entry gives a pack text id, the window searched, the object name and a decoration. One id
// can feed several objects, and one object name can mean different controls in different windows.
const PackTarget targets[] = {
    {1, W::Main, "A1", D::Ellipsis},
    {2, W::About, "bsSkinButton2", D::None},
    {2, W::Transfer, "bsSkinButton2", D::None},
    {3, W::About, "bsSkinStdLabel3", D::None},
    {4, W::About, "bsSkinStdLabel4", D::None},
    {5, W::About, "bsSkinStdLabel2", D::None},
    {6, W::About, "bsSkinStdLabel1", D::None},
    {7, W::Message, "bsSkinButton1", D::None},
    {8, W::Message, "bsSkinButton2", D::None},
    {9, W::Main, "fefs1", D::None},
    {10, W::Main, "sgse1", D::None},
    {11, W::Main, "N7", D::None},
    {12, W::Main, "H1", D::None},
    {12, W::Main, "H2", D::None},
    {13, W::Main, "fsef1", D::None},
    {14, W::Main, "rsgg1", D::None},
    {15, W::Main, "segs1", D::None},
    {16, W::Main, "E1", D::None},
    {17, W::Main, "gs1", D::None},
    {18, W::Main, "N2", D::None},
    {19, W::Main, "N4", D::None},
    {19, W::Main, "bsSkinTabSheet1", D::None},
    {20, W::Main, "N5", D::None},
    {20, W::Main, "bsSkinNotebook1", D::None},
    {20, W::Main, "bsSkinTabSheet2", D::None},
    {21, W::Main, "T1", D::None},
    {21, W::Main, "bsSkinTabSheet3", D::None},
    {22, W::Main, "gsegs1", D::None},
    {23, W::Main, "Language1", D::None},
    {24, W::Main, "S1", D::None},
    {38, W::Main, "bsSkinStdLabel4", D::None},
    {39, W::Main, "bsSkinCheckRadioBox10", D::None},
    {40, W::Main, "bsSkinStdLabel10", D::None},
    {41, W::Main, "bsSkinCheckRadioBox8", D::None},
    {43, W::Main, "bsSkinStdLabel17", D::None},
    {45, W::Main, "bsSkinStdLabel24", D::None},
    {46, W::Main, "bsSkinStdLabel25", D::None},
    {47, W::Main, "bsSkinCheckRadioBox9", D::None},
    {88, W::Main, "bsSkinNotebook4", D::None},
    {89, W::Main, "bsSkinNotebook6", D::None},
    {56, W::Main, "Chinese1", D::None},
    {57, W::Main, "English1", D::None},
    {61, W::Main, "bsSkinStatusPanel1", D::FiveBlanks},
    {61, W::Transfer, "bsSkinStatusPanel1", D::FiveBlanks},
    {65, W::Main, "bsSkinButton3", D::None},
    {66, W::Main, "bsSkinButton4", D::None},
    {67, W::Main, "bsSkinButton5", D::None},
    {150, W::Main, "bsSkinStdLabel13", D::None},
    {151, W::Main, "bsSkinStdLabel14", D::None},
    {70, W::Main, "bsSkinGroupBox1", D::None},
    {80, W::Main, "bsSkinButton6", D::None},
    {81, W::Main, "bsSkinStdLabel18", D::None},
    {82, W::Main, "bsSkinCheckRadioBox11", D::None},
    {83, W::Main, "bsSkinStdLabel21", D::None},
    {84, W::Main, "bsSkinCheckRadioBox14", D::None},
    {85, W::Main, "bsSkinStdLabel15", D::None},
    {90, W::Main, "bsSkinStdLabel26", D::None},
    {90, W::Main, "bsSkinStdLabel28", D::None},
    {91, W::Main, "bsSkinStdLabel27", D::None},
    {91, W::Main, "bsSkinStdLabel29", D::None},
    {93, W::Main, "sk1", D::None},
    {94, W::Main, "sk2", D::None},
    {95, W::Main, "sk3", D::None},
    {96, W::Main, "bsSkinButton9", D::None},
    {97, W::Main, "bsSkinSpeedButton4", D::None},
    {98, W::Main, "bsSkinSpeedButton5", D::None},
    {141, W::Main, "N11", D::None},
    {142, W::Main, "N12", D::None},
    {143, W::Main, "N13", D::None},
    {145, W::Main, "bsSkinCheckRadioBox21", D::None},
    {148, W::About, "TaboutForm", D::None},
    {200, W::Main, "Fast1", D::None},
    {319, W::Main, "Verify1", D::None},
    {385, W::Main, "Undo1", D::None},
    {386, W::Main, "Redo1", D::None},
    {387, W::Main, "CopyChannels1", D::None},
    {388, W::Main, "PasteChannels1", D::None},
    {381, W::Main, "InsertChannel1", D::None},
    {382, W::Main, "RemoveChannel1", D::None},
    {430, W::Main, "ImportCsv1", D::None},
    {431, W::Main, "ExportCsv1", D::None},
    {432, W::Main, "Print1", D::None},
    {433, W::Main, "ExportPdf1", D::None},
    {488, W::Main, "ChooseDevice1", D::None},
};

// Ellipsis turns "X" into "X...", and FiveBlanks turns it into "     X".
QString decorated(const QString& text, Decoration decoration)
{
    switch (decoration) {
    case Decoration::Ellipsis:
        return text + QStringLiteral("...");
    case Decoration::FiveBlanks:
        return QStringLiteral("     ") + text;
    case Decoration::None:
        break;
    }
    return text;
}

}  // namespace

// A view of the static table, valid for the program's lifetime.
std::span<const PackTarget> packTargets() { return targets; }

// "保存(&S)" gives "保存": the regex removes only a parenthesised accelerator at the very end, and
// then every remaining '&' is removed, so "&Open" gives "Open".
QString withoutAccelerator(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return caption.remove(QLatin1Char('&'));
}

// Breadth-first search that checks the window itself first. The first object in that order with
// the name wins, and nullptr is returned when none matches.
QObject* findTarget(QWidget* window, const QString& name)
{
    if (window->objectName() == name)
        return window;
    QList<QObject*> pending = window->children();
    while (!pending.isEmpty()) {
        QObject* object = pending.takeFirst();
        // Dialogs and everything under them are skipped, so a dialog parented to the window cannot
        // be matched.
        if (qobject_cast<QDialog*>(object))
            continue;
        if (object->objectName() == name)
            return object;
        pending += object->children();
    }
    return nullptr;
}

namespace {

// The tab widget whose page `widget` is: a tab page sits in the tab widget's stack.
QTabWidget* tabsOf(QWidget* widget)
{
    // A tab page's parent is the tab widget's stack, so the tab widget is the grandparent. The
    // indexOf check rejects other widgets that sit there.
    QWidget* stack = widget->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

}  // namespace

// Dispatch order matters: QMenu and the button types are tested before the generic QWidget case.
// Menus, actions, buttons and labels keep '&' as a shortcut, while group boxes, window titles and
// tab texts have it stripped.
void setTargetText(QObject* target, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(target))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(withoutAccelerator(text));
    else if (auto* widget = qobject_cast<QWidget*>(target)) {
        if (widget->isWindow()) {
            widget->setWindowTitle(withoutAccelerator(text));
            return;
        }
        // A plain widget that is neither a window nor a tab page is left unchanged.
        if (QTabWidget* tabs = tabsOf(widget))
            tabs->setTabText(tabs->indexOf(widget), withoutAccelerator(text));
    }
}

// Mirrors setTargetText's order, returning the text as shown, accelerator included. It returns
// empty for non-widgets and for widgets that are neither windows nor tab pages.
QString targetText(QObject* target)
{
    if (auto* menu = qobject_cast<QMenu*>(target))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(target))
        return action->text();
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(target))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(target))
        return group->title();
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget)
        return {};
    if (widget->isWindow())
        return widget->windowTitle();
    QTabWidget* tabs = tabsOf(widget);
    return tabs ? tabs->tabText(tabs->indexOf(widget)) : QString();
}

// windows is indexed by PackWindow. A null window skips its entries, an object that is not found
// is skipped, and text is called only for controls that were found.
void applyPackTexts(const std::function<QString(int id)>& text, const std::array<QWidget*, PackWindowCount>& windows)
{
    for (const auto& target : targets) {
        QWidget* window = windows[static_cast<std::size_t>(target.window)];
        if (QObject* control = window ? findTarget(window, QString::fromLatin1(target.object)) : nullptr)
            setTargetText(control, decorated(text(target.id), target.decoration));
    }
}

}  // namespace kd72::ui
