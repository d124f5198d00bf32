// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ComboFill.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "ui/QtText.h"

namespace kd72::ui {

namespace {

bool sameItems(const QComboBox& box, const std::vector<std::string>& items)
{
    if (box.count() != static_cast<int>(items.size()))
        return false;
    for (int i = 0; i < box.count(); ++i)
        if (box.itemText(i) != qs(items[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

}  // namespace

void showList(QComboBox& box, const std::vector<std::string>& items, int selected, bool enabled)
{
    // The blocker keeps clear, addItem and setCurrentIndex from reaching the box's handlers while
    // the model's state is shown.
    const QSignalBlocker blocker(box);
    // Items are rebuilt only when a text or the count differs, so an unchanged list is not cleared
    // and refilled.
    if (!sameItems(box, items)) {
        box.clear();
        for (const auto& item : items)
            box.addItem(qs(item));
    }
    // A selection past the last item shows none (-1). For example, selected 4 on a three-item box
    // gives -1.
    box.setCurrentIndex(selected < box.count() ? selected : -1);
    box.setEnabled(enabled);
}

}  // namespace kd72::ui
