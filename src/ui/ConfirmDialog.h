#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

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

    QPushButton& okButton() const { return *ok_; }
    QPushButton& cancelButton() const { return *cancel_; }

private:
    QLabel* text_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace kd72::ui
