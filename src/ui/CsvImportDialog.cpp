// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CsvImportDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd72::ui {

// The captions are kept because showImport switches the import button between ok and importUsable
// on every call.
CsvImportDialog::CsvImportDialog(const Captions& captions, QWidget* parent) : QDialog(parent), captions_(captions)
{
    setObjectName("CsvImportDialog");
    setWindowTitle(captions.title);
    resize(620, 380);

    file_ = new QLabel(this);
    file_->setObjectName("ImportFile");
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file_->setWordWrap(true);
    headline_ = new QLabel(this);
    headline_->setObjectName("ImportHeadline");
    headline_->setWordWrap(true);
    unusable_ = new QPlainTextEdit(this);
    unusable_->setObjectName("ImportUnusable");
    unusable_->setReadOnly(true);
    unusable_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ready_ = new QLabel(this);
    ready_->setObjectName("ImportReady");
    ready_->setWordWrap(true);
    renumber_ = new QCheckBox(captions.renumber, this);
    renumber_->setObjectName("ImportRenumber");
    // A toggle only passes the signal on; the caller then calls showImport again with counts for
    // the new numbering.
    connect(renumber_, &QCheckBox::toggled, this, &CsvImportDialog::renumberChanged);

    import_ = new QPushButton(captions.ok, this);
    import_->setObjectName("ImportButton");
    import_->setDefault(true);
    connect(import_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(captions.cancel, this);
    cancel->setObjectName("ImportCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(import_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_);
    layout->addWidget(headline_);
    layout->addWidget(unusable_, 1);
    layout->addWidget(ready_);
    layout->addWidget(renumber_);
    layout->addLayout(buttons);
}

void CsvImportDialog::showImport(const QString& file, const QString& ready, const QString& headline,
                                 const QStringList& unusable, bool anyUsable)
{
    file_->setText(file);
    const bool someUnusable = !unusable.isEmpty();
    headline_->setText(headline);
    // The headline and the list appear only when some lines are unusable.
    headline_->setVisible(someUnusable);
    unusable_->setPlainText(unusable.join(QLatin1Char('\n')));
    unusable_->setVisible(someUnusable);
    ready_->setText(ready);
    // When lines are dropped, the button names that only the usable ones are imported.
    import_->setText(someUnusable ? captions_.importUsable : captions_.ok);
    // The button is disabled only when every line is unusable: unusable is not empty and anyUsable
    // is false. An empty list enables it whatever anyUsable says.
    import_->setEnabled(anyUsable || !someUnusable);
}

bool CsvImportDialog::renumber() const { return renumber_->isChecked(); }

// An empty string comes back while the list is hidden, so text from an earlier file is not
// returned.
QString CsvImportDialog::unusableText() const { return unusable_->isHidden() ? QString() : unusable_->toPlainText(); }

}  // namespace kd72::ui
