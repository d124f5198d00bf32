// SPDX-License-Identifier: GPL-3.0-or-later

#include "options/BandLists.h"

#include <algorithm>

#include "base/NumberText.h"
#include "options/OptionModel.h"

namespace kd72 {

// The list's enum value indexes lists_ directly.
const std::vector<std::string>& BandLists::items(BandList list) const { return lists_[static_cast<int>(list)].items; }

int BandLists::selected(BandList list) const { return lists_[static_cast<int>(list)].selected; }

std::string BandLists::text(BandList list) const
{
    const List& l = lists_[static_cast<int>(list)];
    // selected is -1 when nothing is chosen, and the text is then empty.
    if (l.selected < 0)
        return {};
    return l.items[l.selected];
}

void BandLists::append(BandList list, std::string text)
{
    lists_[static_cast<int>(list)].items.push_back(std::move(text));
    // Appending notifies listeners but leaves the selection unchanged.
    changed_.notify();
}

void BandLists::select(BandList list, int index)
{
    List& l = lists_[static_cast<int>(list)];
    // An index out of range clears the selection: index 5 of 3 items gives -1. A selection equal
    // to the current one sends no notice.
    const int wanted = index >= 0 && index < static_cast<int>(l.items.size()) ? index : -1;
    if (wanted == l.selected)
        return;
    l.selected = wanted;
    changed_.notify();
}

void BandLists::selectEqualOrAppend(BandList list, const std::string& text)
{
    // present refers to the list itself, so after the push its size includes the new item: with 2
    // items, the new one is selected at index 2.
    const std::vector<std::string>& present = items(list);
    const auto found = std::find(present.begin(), present.end(), text);
    if (found == present.end()) {
        // The push itself sends no notice; select sends exactly one, since the new index always
        // differs from the old selection.
        lists_[static_cast<int>(list)].items.push_back(text);
        select(list, static_cast<int>(present.size()) - 1);
    } else {
        select(list, static_cast<int>(found - present.begin()));
    }
}

void BandLists::restore(const BandLists& saved)
{
    // An equal state sends no notice, so undoing a step that left the bands alone wakes no
    // listener.
    if (*this == saved)
        return;
    lists_ = saved.lists_;
    changed_.notify();
}

Subscription BandLists::onChanged(std::function<void()> listener) { return changed_.subscribe(std::move(listener)); }

void offerDefaultBand(BandLists& bands)
{
    for (int i = 0; i < BandListCount; ++i) {
        const auto list = static_cast<BandList>(i);
        // Only an empty list gets the default; a list with items but no selection is left alone.
        if (bands.items(list).empty())
            bands.selectEqualOrAppend(list, std::string(DefaultBandText));
    }
}

// The caption always shows Band1Rx, whichever band is in force.
std::string bandCaption(const BandLists& bands) { return "KD72    [" + bands.text(BandList::Band1Rx) + "]"; }

bool changesCaption(BandList list) { return list != BandList::Band1Tx; }

std::string bandTextInForce(const BandLists& bands, const OptionModel& options)
{
    return bands.text(bandListInForce(options));
}

BandList bandListInForce(const OptionModel& options)
{
    // Band1Item gives Band1Rx; any other selection, or none, gives Band2Rx.
    return options.selected(OptionBox::BandSelect) == Band1Item ? BandList::Band1Rx : BandList::Band2Rx;
}

std::optional<BandLimits> readBandLimits(std::string_view bandText)
{
    // The lower limit is read from characters 1 to 3 and the upper from 5 to 7, as charactersAt
    // counts them; if either fails to read, the band has no limits.
    const auto lower = tryReadNumber(charactersAt(bandText, 1, 3));
    const auto upper = tryReadNumber(charactersAt(bandText, 5, 7));
    if (!lower || !upper)
        return std::nullopt;
    return BandLimits{*lower, *upper};
}

}  // namespace kd72
