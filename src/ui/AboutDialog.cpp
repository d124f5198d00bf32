// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AboutDialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/ProgramVersion.h"
#include "base/MessageIds.h"
#include "locale/MessageTexts.h"
#include "ui/ProgramIcon.h"
#include "ui/QtText.h"

namespace kd72::ui {

namespace {

struct Line {
    const char* name;
    int y;
    int width;
    const char* text;
};

// Filled from the language pack (ids 3 to 6); these are the built-in texts.
constexpr Line lines[] = {
    {"bsSkinStdLabel3", 32, 249, "KD72 对讲机编程软件"},
    {"bsSkinStdLabel4", 64, 249, "版本 1.0"},
    {"bsSkinStdLabel2", 96, 249, "版权所有，保留一切权利。"},
    {"bsSkinStdLabel1", 128, 249, "Orvanta"},
};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("TaboutForm");
    setWindowTitle(QString::fromUtf8("关于..."));
    setFixedSize(402, 242);

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(32, 40, 57, 57);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(programIcon().pixmap(48, 48));
    version_ = new QLabel(this);
    version_->setObjectName("AboutVersion");
    version_->setGeometry(8, 104, 121, 20);
    version_->setAlignment(Qt::AlignCenter);
    setVersionLine(qs(MessageTexts().render({IdAboutVersion, {programVersion()}})));

    for (const auto& line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), this);
        label->setObjectName(line.name);
        label->setGeometry(144, line.y, line.width, 24);
    }
    auto* maker = findChild<QLabel*>("bsSkinStdLabel1");
    QFont font = maker->font();
    font.setPixelSize(16);
    maker->setFont(font);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName("bsSkinButton2");
    ok->setGeometry(152, 168, 97, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setVersionLine(const QString& text) { version_->setText(text); }

}  // namespace kd72::ui
