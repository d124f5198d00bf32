#pragma once

#include <QDialog>

class QLabel;

namespace kd72::ui {

// The confirmation dialog (object name "Tmessage1"): the small window that
// asks before New and Clear channels and tells of port and transfer failures.
// It knows nothing of what it confirms; the caller sets title and message and
// acts on the result.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmDialog(QWidget* parent = nullptr);

    void setMessage(const QString& title, const QString& text);
    QString message() const;

private:
    QLabel* text_;
};

}  // namespace kd72::ui
