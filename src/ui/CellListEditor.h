// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

namespace kd72::ui {

// A drop-down list laid over a cell: the tone list ComboBox1 or the mode list
// bsSkinComboBox26. Reports losing the focus to another control; the focus
// passing to its own drop-down or to another window does not count, nor does
// the program hiding it.
class CellListEditor : public QComboBox {
    Q_OBJECT
public:
    CellListEditor(const QString& name, QSize size, QWidget* parent = nullptr);

    // The mode list takes no typing.
    void setTypingDiscarded(bool discarded) { typingDiscarded_ = discarded; }
    // Hides without reporting a focus loss.
    void hideQuietly();

signals:
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool typingDiscarded_ = false;
    bool hiding_ = false;
};

}  // namespace kd72::ui
