#pragma once

#include <QLineEdit>

#include <functional>

namespace kd72::ui {

// bsSkinEdit1: the frequency editor laid over a frequency cell. Every typed
// character passes `accepts` first (Enter included, which it handles itself),
// also those an input method composes; nothing is pasted. Every key release
// is reported, so the cell can follow the text.
class FrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FrequencyEdit(QWidget* parent = nullptr);

    std::function<bool(char32_t)> accepts;

signals:
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kd72::ui
