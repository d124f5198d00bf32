#include "ui/ConfirmDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace kd72::ui {

ConfirmDialog::ConfirmDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Tmessage1");
    setWindowTitle(QString::fromUtf8("警告"));
    setFixedSize(334, 161);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setGeometry(24, 32, 48, 49);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    text_ = new QLabel(QStringLiteral("cap1"), this);
    text_->setObjectName("cap1");
    text_->setGeometry(80, 24, 241, 65);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);

    auto* ok = new QPushButton(QString::fromUtf8("确定"), this);
    ok->setObjectName("bsSkinButton1");
    ok->setGeometry(88, 110, 75, 27);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QString::fromUtf8("取消"), this);
    cancel->setObjectName("bsSkinButton2");
    cancel->setGeometry(184, 110, 75, 27);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ConfirmDialog::setMessage(const QString& title, const QString& text)
{
    setWindowTitle(title);
    text_->setText(text);
}

QString ConfirmDialog::message() const { return text_->text(); }

}  // namespace kd72::ui
