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
    {"bsSkinStdLabel4", 64, 249, "适用于 KD72 UHF 手持对讲机"},
    {"bsSkinStdLabel2", 96, 249, "开源软件，按原样提供，不附带任何担保。"},
    {"bsSkinStdLabel1", 128, 249, "Orvanta"},
};

}  // namespace

// Builds a fixed 402 by 242 window: the icon, then the version and licence labels filled from the
// default MessageTexts, then the four text lines from `lines`, with the maker line set to 16
// pixels, and finally the OK button.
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
    // The 48-pixel icon sits centred in a 57 by 57 label above the version label.
    image->setPixmap(programIcon().pixmap(48, 48));
    version_ = new QLabel(this);
    version_->setObjectName("AboutVersion");
    version_->setGeometry(8, 104, 121, 20);
    version_->setAlignment(Qt::AlignCenter);
    licence_ = new QLabel(this);
    licence_->setObjectName("AboutLicence");
    // Under the OK button, across the window: the form's own lines keep their places.
    licence_->setGeometry(8, 204, 386, 24);
    licence_->setAlignment(Qt::AlignCenter);
    // showTexts runs before the four lines are made; it touches only version_ and licence_, which
    // exist by now.
    showTexts(MessageTexts());

    // Every line starts at x 144 and is 24 pixels high; only its top and width come from the
    // table.
    for (const auto& line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), this);
        label->setObjectName(line.name);
        label->setGeometry(144, line.y, line.width, 24);
    }
    // This relies on an entry of `lines` having this object name; the label it finds gets the
    // larger font.
    auto* maker = findChild<QLabel*>("bsSkinStdLabel1");
    QFont font = maker->font();
    font.setPixelSize(16);
    maker->setFont(font);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName("bsSkinButton2");
    ok->setGeometry(152, 168, 97, 25);
    // As the default button, OK accepts the dialog on Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showTexts(const MessageTexts& texts)
{
    // The version message is rendered with programVersion() as its argument, so the wording
    // follows the language of `texts`.
    version_->setText(qs(texts.render({IdAboutVersion, {programVersion()}})));
    licence_->setText(qs(texts.text(IdAboutLicence)));
}

}  // namespace kd72::ui
