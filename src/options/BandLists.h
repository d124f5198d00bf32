// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Listeners.h"

namespace kd72 {

class OptionModel;

// The four band lists of the other-functions page.
enum class BandList {
    Band1Rx,  // bsSkinComboBox20
    Band1Tx,  // bsSkinComboBox21
    Band2Rx,  // bsSkinComboBox6
    Band2Tx,  // bsSkinComboBox11
};
inline constexpr int BandListCount = 4;

// The range the radio leaves the factory with.
inline constexpr std::string_view DefaultBandText = "400-470MHz";

// Band texts such as "400-470MHz" met so far, with the selected one in force.
// Items are only ever appended.
class BandLists {
public:
    const std::vector<std::string>& items(BandList list) const;
    int selected(BandList list) const;
    std::string text(BandList list) const;  // the selected text, empty for none

    void append(BandList list, std::string text);
    // Selects `index`; an index outside the list leaves it without a selection.
    void select(BandList list, int index);
    // Selects the first item equal to `text`, or appends it and selects it.
    void selectEqualOrAppend(BandList list, const std::string& text);

    // Puts back the items and selections of `saved`, as they were.
    void restore(const BandLists& saved);

    // `listener` hears of every appended item and every change of a selection,
    // until the subscription ends.
    Subscription onChanged(std::function<void()> listener);

    // The same items and selections; the listeners do not count.
    bool operator==(const BandLists& other) const { return lists_ == other.lists_; }

private:
    struct List {
        std::vector<std::string> items;
        int selected = -1;
        bool operator==(const List&) const = default;
    };
    std::array<List, BandListCount> lists_;
    Listeners<> changed_;
};

// Each list that holds no item yet gets DefaultBandText, selected: a
// first start can take channels before the first read.
void offerDefaultBand(BandLists& bands);

// The main window's caption once a band is in force: "KD72    [" + band 1 RX + "]".
std::string bandCaption(const BandLists& bands);
// Whether a user's change of `list` re-applies bandCaption (not for band 1 TX).
bool changesCaption(BandList list);

// The receive range the band select puts in force: band 1 RX for item 1,
// otherwise band 2 RX; the list it is the selected text of.
std::string bandTextInForce(const BandLists& bands, const OptionModel& options);
BandList bandListInForce(const OptionModel& options);

struct BandLimits {
    double lower = 0;
    double upper = 0;
};
// Characters 1 to 3 and 5 to 7 of a band text read as MHz; nullopt when either
// is not a number.
std::optional<BandLimits> readBandLimits(std::string_view bandText);

}  // namespace kd72
