// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainToolbar.h"

#include <QToolButton>

#include "ui/ToolbarIcons.h"

namespace kd72::ui {

namespace {

// Each button is a fixed 40 x 40 with auto-raise; the caption is set even on buttons that show
// only their icon.
QToolButton* addButton(QToolBar& bar, const char* name, const QIcon& icon, const char* caption,
                       Qt::ToolButtonStyle style)
{
    auto* button = new QToolButton(&bar);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setText(QString::fromUtf8(caption));
    button->setToolButtonStyle(style);
    button->setFixedSize(40, 40);
    button->setAutoRaise(true);
    bar.addWidget(button);
    return button;
}

}  // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent)
{
    setObjectName("bsSkinToolBar1");
    // The bar stays in place: not movable, not floatable, and no context menu to hide it.
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // 44 px leaves a little room around the 40 px buttons.
    setFixedHeight(44);
    // Icons are drawn at 22 x 22 inside the 40 px buttons, which leaves room for a caption under
    // them.
    setIconSize(QSize(22, 22));

    // New, Open and Save are known by their pictures; read and write also show
    // their caption, which the transfer dialog's start button takes over.
    newButton = addButton(*this, "bsSkinSpeedButton1", newTableIcon(), "新建", Qt::ToolButtonIconOnly);
    openButton = addButton(*this, "bsSkinSpeedButton2", openFileIcon(), "打开", Qt::ToolButtonIconOnly);
    saveButton = addButton(*this, "bsSkinSpeedButton3", saveFileIcon(), "保存", Qt::ToolButtonIconOnly);
    addSeparator();
    readButton = addButton(*this, "bsSkinSpeedButton4", readRadioIcon(), "读频", Qt::ToolButtonTextUnderIcon);
    writeButton = addButton(*this, "bsSkinSpeedButton5", writeRadioIcon(), "写频", Qt::ToolButtonTextUnderIcon);
    addSeparator();
    addSeparator();
}

}  // namespace kd72::ui
