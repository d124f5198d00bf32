// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

#include "base/Listeners.h"
#include "options/BandLists.h"

class QComboBox;

namespace kd72::ui {

// The "其它功能" page: the group "频段" with a panel per band, each with its
// receive and transmit band list, bound to the band lists.
class BandsPage : public QWidget {
    Q_OBJECT
public:
    explicit BandsPage(BandLists& bands, QWidget* parent = nullptr);

    QComboBox& list(BandList list) const { return *lists_[static_cast<std::size_t>(list)]; }
    void refresh();

signals:
    // The user picked another item in a list whose change re-applies the
    // window caption (band 1 RX, band 2 RX, band 2 TX).
    void captionRuleApplies();

private:
    QWidget* buildPanel(const char* name, const char* caption, BandList rx, BandList tx);

    BandLists& bands_;
    std::array<QComboBox*, BandListCount> lists_{};
    Subscription bandsChanged_;
};

}  // namespace kd72::ui
