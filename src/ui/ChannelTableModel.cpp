// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChannelTableModel.h"

#include "table/ChannelTable.h"

namespace kd72::ui {

ChannelTableModel::ChannelTableModel(ChannelTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table)
{
    // The subscription is kept in cellChanged_ for as long as the model lives. The table reports
    // the column first, so the arguments are swapped for index(row, col).
    cellChanged_ = table_.onCellChanged([this](int col, int row) {
        const QModelIndex changed = index(row, col);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    });
}

// A flat table: a valid parent has no children.
int ChannelTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount; }

int ChannelTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // The table's cell takes the column first; only the display role has data.
    return QString::fromStdString(table_.cell(index.column(), index.row()));
}

}  // namespace kd72::ui
