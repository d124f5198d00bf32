// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ConfirmDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace kd72::ui {

namespace {

// The historic window, and the wider one a list of details needs, which
// grows with the list up to a height where the list scrolls instead.
constexpr QSize PlainSize(334, 161);
constexpr int DetailedWidth = 460;
constexpr int ListTop = 100;
constexpr int FewestListLines = 3;
constexpr int MostListLines = 10;
constexpr QSize ButtonSize(75, 27);
constexpr int ButtonGap = 21;
constexpr int PlainQuestionOkLeft = 88;  // where OK always stood beside Cancel

}  // namespace

ConfirmDialog::ConfirmDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Tmessage1");
    setWindowTitle(QString::fromUtf8("警告"));
    setFixedSize(PlainSize);

    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    picture_->setGeometry(24, 32, 48, 49);
    picture_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    text_ = new QLabel(QStringLiteral("cap1"), this);
    text_->setObjectName("cap1");
    text_->setGeometry(80, 24, 241, 65);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);

    details_ = new QListWidget(this);
    details_->setObjectName("DetailList");
    details_->setWordWrap(true);
    details_->setSelectionMode(QAbstractItemView::NoSelection);
    details_->setFocusPolicy(Qt::NoFocus);
    details_->hide();

    ok_ = new QPushButton(QString::fromUtf8("确定"), this);
    ok_->setObjectName("bsSkinButton1");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    cancel_ = new QPushButton(QString::fromUtf8("取消"), this);
    cancel_->setObjectName("bsSkinButton2");
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The constructor ends with setMessage so the window starts laid out as a plain question with
    // its placeholder text.
    setMessage(windowTitle(), text_->text());
}

void ConfirmDialog::setMessage(const QString& title, const QString& text, const QStringList& details, Kind kind)
{
    setWindowTitle(title);
    text_->setText(text);
    details_->clear();
    details_->addItems(details);

    const bool detailed = !details.isEmpty();
    // Between three and ten lines of the list are shown; more details than ten scroll. With no
    // details the clamp gives 3, but the list stays hidden.
    const int lines = std::clamp(static_cast<int>(details.size()), FewestListLines, MostListLines);
    // Each line gets 4 extra pixels and the list 8 more. With a line spacing of 17 and three
    // lines, the list is 3 × 21 + 8 = 71 high, and the window is 100 + 71 + 66 = 237.
    const int listHeight = lines * (details_->fontMetrics().lineSpacing() + 4) + 8;
    const QSize size = detailed ? QSize(DetailedWidth, ListTop + listHeight + 66) : PlainSize;
    setFixedSize(size);
    details_->setGeometry(16, ListTop, DetailedWidth - 32, listHeight);
    picture_->move(24, detailed ? 24 : 32);
    // The plain text width, 334 − 80 − 13 = 241, is the constructor's; a detailed window gives 460
    // − 80 − 16 = 364.
    text_->setGeometry(80, detailed ? 16 : 24, size.width() - 80 - (detailed ? 16 : 13), detailed ? 76 : 65);
    text_->setAlignment(detailed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    details_->setVisible(detailed);

    // OK and Cancel side by side in the middle; a notice's OK alone there.
    const bool asks = kind == Kind::Question;
    cancel_->setVisible(asks);
    // Buttons stand 51 pixels above the bottom: at y 110 in the plain window.
    const int row = size.height() - 51;
    const int buttonsWidth = asks ? 2 * ButtonSize.width() + ButtonGap : ButtonSize.width();
    // A plain question keeps OK at x 88, with Cancel at 88 + 75 + 21 = 184. Otherwise the buttons
    // are centred: a plain notice's OK at (334 − 75) / 2 = 129, and a detailed question's at (460
    // − 171) / 2 = 144.
    const int left = asks && !detailed ? PlainQuestionOkLeft : (size.width() - buttonsWidth) / 2;
    ok_->setGeometry(QRect(QPoint(left, row), ButtonSize));
    // Cancel is placed even when hidden, so showing it for a later question needs no other layout.
    cancel_->setGeometry(QRect(QPoint(left + ButtonSize.width() + ButtonGap, row), ButtonSize));
}

QString ConfirmDialog::message() const { return text_->text(); }

// The details are read back from the list widget, in the order they were added.
QStringList ConfirmDialog::details() const
{
    QStringList lines;
    for (int i = 0; i < details_->count(); ++i)
        lines << details_->item(i)->text();
    return lines;
}

}  // namespace kd72::ui
