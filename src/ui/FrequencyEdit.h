// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

namespace kd72::ui {

// The frequency editor laid over a frequency cell (object name "bsSkinEdit1").
// Every typed character passes `accepts` first (Enter included, which it
// handles itself), also those an input method composes; nothing is pasted.
// Every key release is reported, so the cell can follow the text, and so is
// the focus leaving it. Keys with Ctrl go to the window's commands (undo,
// copy and paste of channels) rather than to the edit box. Its font is the
// largest Arial up to 14 px in which a whole frequency text fits.
class FrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FrequencyEdit(QWidget* parent = nullptr);

    std::function<bool(char32_t)> accepts;

    // Shows a cell's text whole, also one longer than typing may make it: the
    // nine-character limit is on typing, and a cut-off text would be copied
    // back into the cell by the next key release.
    void showText(const QString& text);

signals:
    void keyReleased();
    void focusLeft(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitFont();
    // Typing stops at nine characters or at the length of a longer text shown.
    void allowLength(qsizetype length);
};

}  // namespace kd72::ui
