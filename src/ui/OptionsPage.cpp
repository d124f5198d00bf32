// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/OptionsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/ComboFill.h"
#include "ui/QtText.h"

namespace kd72::ui {

namespace {

// For each combo box: its object name, its label's object name, and the caption the label shows
// until another is applied.
struct BoxControl {
    const char* box;
    const char* label;
    const char* caption;
};

// Object names and built-in captions, in OptionBox order.
constexpr std::array<BoxControl, OptionBoxCount> boxControls{{
    {"bsSkinComboBox1", "bsSkinStdLabel18", "APO功能"},
    {"bsSkinComboBox4", "bsSkinStdLabel17", "扫描模式"},
    {"bsSkinComboBox8", "bsSkinStdLabel21", "频率步进"},
    {"bsSkinComboBox7", "bsSkinTextLabel7", "VFO/ MR"},
    {"bsSkinComboBox12", "bsSkinStdLabel7", "MR freq./ MR CH"},
    {"bsSkinComboBox9", "bsSkinStdLabel4", "静噪等级(SQL)"},
    {"bsSkinComboBox10", "bsSkinStdLabel10", "超时禁发"},
    {"bsSkinComboBox2", "bsSkinStdLabel13", "背光灯"},
    {"bsSkinComboBox3", "bsSkinStdLabel14", "键盘"},
    {"bsSkinComboBox22", "bsSkinStdLabel15", "频段"},
    {"bsSkinComboBox15", "bsSkinStdLabel24", "VOX 灵敏度"},
    {"bsSkinComboBox17", "bsSkinStdLabel25", "VOX 迟时"},
}};

struct FlagControl {
    const char* name;
    const char* caption;
};

// In OptionFlag order.
constexpr std::array<FlagControl, OptionFlagCount> flagControls{{
    {"bsSkinCheckRadioBox8", "提示音"},
    {"bsSkinCheckRadioBox11", "键盘锁定"},
    {"bsSkinCheckRadioBox10", "省电模式"},
    {"bsSkinCheckRadioBox14", "按键扩频"},
    {"bsSkinCheckRadioBox21", "修改密码"},
    {"bsSkinCheckRadioBox9", "接收禁止VOX"},
}};

// Minimum width of every combo box and fixed width of the password box, so they line up.
constexpr int BoxWidth = 120;

// Turns an enum into an array index. The tables and arrays rely on the enums counting from 0 in
// table order.
std::size_t at(OptionBox box) { return static_cast<std::size_t>(box); }
std::size_t at(OptionFlag flag) { return static_cast<std::size_t>(flag); }

}  // namespace

// Creates every control first so that labelled and the build functions can place them. Then it
// lays them out, subscribes to the model and draws once.
OptionsPage::OptionsPage(OptionModel& options, QWidget* parent) : QWidget(parent), options_(options)
{
    for (int i = 0; i < OptionBoxCount; ++i) {
        const auto box = static_cast<OptionBox>(i);
        auto* combo = new QComboBox(this);
        combo->setObjectName(boxControls[at(box)].box);
        combo->setMinimumWidth(BoxWidth);
        // activated fires only for a user's choice, not for programmatic changes, so refresh's
        // redraw does not feed back into the model.
        connect(combo, &QComboBox::activated, this, [this, box](int index) { options_.userSelect(box, index); });
        boxes_[at(box)] = combo;
    }
    for (int i = 0; i < OptionFlagCount; ++i) {
        const auto flag = static_cast<OptionFlag>(i);
        auto* checkBox = new QCheckBox(QString::fromUtf8(flagControls[at(flag)].caption), this);
        checkBox->setObjectName(flagControls[at(flag)].name);
        // clicked rather than toggled, for the same reason as activated above.
        connect(checkBox, &QCheckBox::clicked, this, [this, flag](bool ticked) { options_.setChecked(flag, ticked); });
        checks_[at(flag)] = checkBox;
    }
    password_ = new QLineEdit(this);
    password_->setObjectName("bsSkinEdit15");
    password_->setMaxLength(6);
    password_->setFixedWidth(BoxWidth);
    // Key presses and focus loss are screened in eventFilter below.
    password_->installEventFilter(this);
    // Pasted text gets the same filter as typing: digits only, six at most.
    connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Only ASCII digits survive: "a1b2" gives "12", and non-ASCII digits fail the < 128 test.
        QString digits;
        for (QChar c : text)
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        // Cut to six digits, so "1234567" becomes "123456". refresh then writes the model's
        // password back, so the box shows what the model kept.
        options_.typePassword(ss(digits.left(6)));
        refresh();
    });

    auto* panel = new QGroupBox(QString::fromUtf8("基本功能"), this);
    panel->setObjectName("bsSkinNotebook1");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(24, 18, 24, 18);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(14);
    // Row 1 holds the band frame and the hidden VOX panel. The stretch on column 2 and row 2 takes
    // spare space and keeps the controls at the top left.
    grid->addWidget(buildLeftColumn(), 0, 0, Qt::AlignTop);
    grid->addWidget(buildRightColumn(), 0, 1, Qt::AlignTop);
    grid->addWidget(buildBandFrame(), 1, 0);
    grid->addWidget(buildVoxPanel(), 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(panel);

    // The subscription is held as a member, so the page listens for as long as it keeps
    // optionsChanged_.
    optionsChanged_ = options_.onChanged([this] { refresh(); });
    refresh();
}

// The buddy lets the label's accelerator focus its combo box, which already exists because the
// constructor creates the boxes before building columns.
QWidget* OptionsPage::labelled(OptionBox box)
{
    auto* label = new QLabel(QString::fromUtf8(boxControls[at(box)].caption), this);
    label->setObjectName(boxControls[at(box)].label);
    label->setBuddy(boxes_[at(box)]);
    return label;
}

QWidget* OptionsPage::buildLeftColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (auto box : {OptionBox::Apo, OptionBox::ScanMode, OptionBox::Step, OptionBox::VfoMr, OptionBox::MrDisplay,
                     OptionBox::Squelch, OptionBox::TimeOut}) {
        grid->addWidget(labelled(box), row, 0);
        grid->addWidget(boxes_[at(box)], row, 1);
        ++row;
    }
    return column;
}

QWidget* OptionsPage::buildRightColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (auto box : {OptionBox::Backlight, OptionBox::Keyboard}) {
        grid->addWidget(labelled(box), row, 0);
        grid->addWidget(boxes_[at(box)], row, 1);
        ++row;
    }
    // An 8-pixel empty row separates the two boxes from the check boxes, each of which spans both
    // columns.
    grid->setRowMinimumHeight(row++, 8);
    for (auto flag : {OptionFlag::KeyBeep, OptionFlag::KeyLock, OptionFlag::PowerSave})
        grid->addWidget(checks_[at(flag)], row++, 0, 1, 2);
    return column;
}

QWidget* OptionsPage::buildBandFrame()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName("bsSkinGroupBox2");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(16);
    grid->addWidget(checks_[at(OptionFlag::KeyFreqExtension)], 0, 0);
    grid->addWidget(labelled(OptionBox::BandSelect), 0, 1, Qt::AlignRight);
    grid->addWidget(boxes_[at(OptionBox::BandSelect)], 0, 2);
    // The change-password check box sits in column 0 with the password box in column 2, leaving
    // column 1 empty on that row.
    grid->addWidget(checks_[at(OptionFlag::ChangePassword)], 1, 0);
    grid->addWidget(password_, 1, 2);
    return frame;
}

// The VOX controls keep their values (files, New and the radio carry them)
// but the radio model has no VOX the user may set, so the panel stays hidden.
QWidget* OptionsPage::buildVoxPanel()
{
    // Hiding the panel as well as each control keeps them hidden even if the panel is shown.
    auto* panel = new QWidget(this);
    panel->setObjectName("bsSkinPanel7");
    auto* grid = new QGridLayout(panel);
    int row = 0;
    for (auto box : {OptionBox::VoxSensitivity, OptionBox::VoxDelay}) {
        auto* label = labelled(box);
        label->hide();
        boxes_[at(box)]->hide();
        grid->addWidget(label, row, 0);
        grid->addWidget(boxes_[at(box)], row, 1);
        ++row;
    }
    checks_[at(OptionFlag::RxInhibitsVox)]->hide();
    grid->addWidget(checks_[at(OptionFlag::RxInhibitsVox)], row, 0, 1, 2);
    panel->hide();
    return panel;
}

// showList fills each combo with the model's items, selection and enabled state. Check boxes are
// set under a signal blocker.
void OptionsPage::refresh()
{
    for (int i = 0; i < OptionBoxCount; ++i) {
        const auto box = static_cast<OptionBox>(i);
        showList(*boxes_[at(box)], options_.items(box), options_.selected(box), options_.enabled(box));
    }
    for (int i = 0; i < OptionFlagCount; ++i) {
        const auto flag = static_cast<OptionFlag>(i);
        const QSignalBlocker blocker(checks_[at(flag)]);
        checks_[at(flag)]->setChecked(options_.checked(flag));
    }
    const QSignalBlocker blocker(password_);
    // Comparing first avoids setText, which would move the caret to the end while the user is
    // still typing.
    if (password_->text() != qs(options_.password()))
        password_->setText(qs(options_.password()));
    // passwordEnabled controls whether the box can be edited.
    password_->setEnabled(options_.passwordEnabled());
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == password_ && event->type() == QEvent::KeyPress) {
        // Keys without a printable character (Backspace, arrows, Delete) pass;
        // a character the password rules refuse is dropped. A digit typed over
        // a selection replaces it, so the length limit does not apply then.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only the first character of the key's text is judged.
        if (!typed.isEmpty() && typed.at(0).isPrint()) {
            const QChar c = typed.at(0);
            // Any non-ASCII printable character is swallowed.
            if (c.unicode() >= 128)
                return true;
            // For example, with two of six digits selected, typing "9" replaces them, so it is let
            // through without asking passwordAccepts.
            const bool overSelection = password_->hasSelectedText() && c.isDigit();
            // c is below 128 here, so the cast to char keeps its value.
            if (!overSelection && !options_.passwordAccepts(static_cast<char>(c.unicode())))
                return true;
        }
    }
    // Another window or a menu taking the focus for a while is no leaving:
    // the caret is back in the box afterwards, with the digits typed so far.
    if (watched == password_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving by Tab, a click elsewhere or any other reason calls leavePasswordBox.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            options_.leavePasswordBox();
    }
    // Returning the base result lets every event not swallowed above reach the box.
    return QWidget::eventFilter(watched, event);
}

}  // namespace kd72::ui
