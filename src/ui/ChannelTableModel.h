// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

#include "base/Listeners.h"

namespace kd72 {
class ChannelTable;
}

namespace kd72::ui {

// The channel table as Qt sees it: 200 rows by 11 columns of texts, row 0 the
// headers, column 0 the channel numbers. Every change of a cell in the table
// is passed on as dataChanged.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelTableModel(ChannelTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ChannelTable& table_;
    Subscription cellChanged_;
};

}  // namespace kd72::ui
