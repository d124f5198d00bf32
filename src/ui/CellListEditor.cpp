// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CellListEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kd72::ui {

CellListEditor::CellListEditor(const QString& name, QSize size, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    setFixedSize(size);
    setEditable(false);
    // A list shown over its cell is not focused; a wheel turn over it must not
    // take the focus, so that the grid gets the turn (ChannelGrid::takeWheelOver).
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CellListEditor::hideQuietly()
{
    hiding_ = true;
    hide();
    hiding_ = false;
}

void CellListEditor::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!hiding_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        emit focusLost();
}

void CellListEditor::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (typingDiscarded_ && !text.isEmpty() && text.at(0).isPrint()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace kd72::ui
