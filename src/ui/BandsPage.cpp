// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BandsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ComboFill.h"

namespace kd72::ui {

namespace {

// Object names of a band list's combo box and of its label, and the caption the label starts with.
struct ListControl {
    const char* list;
    const char* label;
    const char* caption;  // until a language pack names the rows
};

// In BandList order.
constexpr std::array<ListControl, BandListCount> listControls{{
    {"bsSkinComboBox20", "bsSkinStdLabel26", "接收频段"},
    {"bsSkinComboBox21", "bsSkinStdLabel27", "发射频段"},
    {"bsSkinComboBox6", "bsSkinStdLabel28", "接收频段"},
    {"bsSkinComboBox11", "bsSkinStdLabel29", "发射频段"},
}};

// Turns a BandList into an index into listControls and lists_, so the enum's order must match the
// table's order.
std::size_t at(BandList list) { return static_cast<std::size_t>(list); }

}  // namespace

// The combo boxes are made first, because buildPanel puts the entries of lists_ into its grids and
// makes them the labels' buddies; refresh then fills them.
BandsPage::BandsPage(BandLists& bands, QWidget* parent) : QWidget(parent), bands_(bands)
{
    for (int i = 0; i < BandListCount; ++i) {
        const auto list = static_cast<BandList>(i);
        auto* combo = new QComboBox(this);
        combo->setObjectName(listControls[at(list)].list);
        combo->setMinimumWidth(140);
        // Picking the item already in force is no change and leaves the caption.
        connect(combo, &QComboBox::activated, this, [this, list](int index) {
            // activated fires even when the user picks the item already selected, so this
            // comparison is what turns that into no change.
            if (index == bands_.selected(list))
                return;
            bands_.select(list, index);
            // Only lists for which changesCaption holds raise captionRuleApplies; any other list
            // changes just the band selection.
            if (changesCaption(list))
                emit captionRuleApplies();
        });
        lists_[at(list)] = combo;
    }

    auto* group = new QGroupBox(QString::fromUtf8("频段"), this);
    group->setObjectName("bsSkinGroupBox1");
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(18, 18, 18, 18);
    inner->setSpacing(14);
    inner->addWidget(buildPanel("bsSkinNotebook4", "频段1", BandList::Band1Rx, BandList::Band1Tx));
    inner->addWidget(buildPanel("bsSkinNotebook6", "频段2", BandList::Band2Rx, BandList::Band2Tx));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(group, 0, 0);
    // The spare column 1 and row 1 take all the extra space, so the group stays at the top left at
    // its natural size.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // The Subscription is kept in bandsChanged_, so every later change of the band lists reloads
    // all four combo boxes.
    bandsChanged_ = bands_.onChanged([this] { refresh(); });
    refresh();
}

// A titled group with the receive list in row 0 and the transmit list in row 1; each row has its
// label in column 0 and its combo box in column 1.
QWidget* BandsPage::buildPanel(const char* name, const char* caption, BandList rx, BandList tx)
{
    auto* panel = new QGroupBox(QString::fromUtf8(caption), this);
    panel->setObjectName(name);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (auto list : {rx, tx}) {
        auto* label = new QLabel(QString::fromUtf8(listControls[at(list)].caption), panel);
        label->setObjectName(listControls[at(list)].label);
        label->setMinimumWidth(90);
        label->setBuddy(lists_[at(list)]);
        grid->addWidget(label, row, 0);
        grid->addWidget(lists_[at(list)], row, 1);
        ++row;
    }
    return panel;
}

// Reloads every combo box from bands_, setting both its items and its selected index.
void BandsPage::refresh()
{
    for (int i = 0; i < BandListCount; ++i) {
        const auto list = static_cast<BandList>(i);
        showList(*lists_[at(list)], bands_.items(list), bands_.selected(list));
    }
}

}  // namespace kd72::ui
