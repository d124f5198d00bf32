#include "ui/FrequencyEdit.h"

#include <QKeyEvent>

#include "table/CellEditing.h"

namespace kd72::ui {

FrequencyEdit::FrequencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName("bsSkinEdit1");
    setFixedSize(72, 18);
    setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(14);
    setFont(arial);
    setMaxLength(FrequencyEditorMaxLength);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);  // nothing may arrive past the key filter
    setFrame(false);
}

void FrequencyEdit::keyPressEvent(QKeyEvent* event)
{
    char32_t typed = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = EnterChar;
    else if (event->key() == Qt::Key_Backspace)
        typed = BackspaceChar;
    else if (!event->text().isEmpty())
        typed = event->text().toUcs4().value(0);
    // Keys without a character (arrows, Delete, Home ...) edit as usual;
    // shortcuts such as Ctrl+V arrive as characters and are filtered away.
    if (typed == 0 || (accepts && accepts(typed)))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void FrequencyEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

}  // namespace kd72::ui
