// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FrequencyEdit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "editing/CellEditing.h"

namespace kd72::ui {

namespace {

constexpr int LargestPixelSize = 14;
constexpr int SmallestPixelSize = 8;
// QLineEdit keeps 2 px inside each side and a pixel for the caret; a text
// wider than what is left is scrolled, and its first digits go out of sight.
constexpr int LineEditMargins = 2 + 2 + 1;

// Whether a frequency text of the widest digits fits `room` pixels in `font`.
// The font's bearings do not count: they are those of its widest-reaching
// glyph, which a frequency never holds.
bool frequencyFits(const QFont& font, int room)
{
    const QFontMetrics metrics(font);
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widestDigit * (FrequencyEditorMaxLength - 1) + metrics.horizontalAdvance(QLatin1Char('.')) <= room;
}

}  // namespace

FrequencyEdit::FrequencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName("bsSkinEdit1");
    setFixedSize(72, 18);
    setAlignment(Qt::AlignCenter);
    setMaxLength(FrequencyEditorMaxLength);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);  // nothing may arrive past the key filter
    setFrame(false);
    // The skins give edit boxes a frame and padding, which would take the
    // room of a digit and a half.
    setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 0px; margin: 0px; }"));
    setTextMargins(0, 0, 0, 0);
    fitFont();
}

void FrequencyEdit::fitFont()
{
    QFont arial(QStringLiteral("Arial"));
    int size = LargestPixelSize;
    for (arial.setPixelSize(size); size > SmallestPixelSize && !frequencyFits(arial, width() - LineEditMargins);)
        arial.setPixelSize(--size);
    setFont(arial);
}

bool FrequencyEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void FrequencyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit focusLeft(event->reason());
}

void FrequencyEdit::keyPressEvent(QKeyEvent* event)
{
    // Some paste keys (Shift+Insert) carry no character for the filter to refuse.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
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
    // A longer text shown from a cell takes no more, and once shortened no
    // more than nine characters again.
    allowLength(text().size());
}

void FrequencyEdit::showText(const QString& text)
{
    allowLength(text.size());
    setText(text);
}

void FrequencyEdit::allowLength(qsizetype length)
{
    setMaxLength(static_cast<int>(std::max<qsizetype>(FrequencyEditorMaxLength, length)));
}

void FrequencyEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void FrequencyEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method composes is typed as well: each character goes
    // through the filter as a key of its own, and the cell follows as after
    // a key release.
    const QString composed = event->commitString();
    for (const QChar c : composed) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&key);
    }
    event->accept();
    if (!composed.isEmpty())
        emit keyReleased();
}

void FrequencyEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection where the platform has one.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace kd72::ui
