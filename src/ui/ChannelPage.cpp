// Placeholder until the channel grid lands: a plain view of the table.
#include "ui/ChannelPage.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Workspace.h"

namespace kd72::ui {

struct ChannelPage::Private {
    Workspace& ws;
    QTableWidget* table;
};

ChannelPage::ChannelPage(Workspace& ws, QWidget* parent)
    : QWidget(parent), d(new Private{ws, new QTableWidget(RowCount - 1, ColumnCount, this)})
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d->table);
}

ChannelPage::~ChannelPage() { delete d; }
void ChannelPage::commitTyping() {}
void ChannelPage::hideEditors() {}
void ChannelPage::clearFrequencyEditor() {}
void ChannelPage::moveSelectionToStart() {}
void ChannelPage::pageShown() {}
void ChannelPage::retranslate(const QStringList&) {}

}  // namespace kd72::ui
