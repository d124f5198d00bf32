// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kd72::ui {

// Asks before a CSV import replaces the channel table: how many channels
// the file gives, the lines that cannot be used with why, and whether the
// channels are numbered from 1 instead of placed at their Location. The
// caller fills it in and fills it in again when the check box changes.
class CsvImportDialog : public QDialog {
    Q_OBJECT
public:
    // The texts that do not change with the file, in the display language.
    struct Captions {
        QString title;
        QString renumber;
        QString ok;
        QString importUsable;
        QString cancel;
    };

    CsvImportDialog(const Captions& captions, QWidget* parent = nullptr);

    // `unusable` empty: the import takes every line. Otherwise `headline`
    // introduces the list and only the usable lines are offered, if any.
    void showImport(const QString& file, const QString& ready, const QString& headline, const QStringList& unusable,
                    bool anyUsable);

    bool renumber() const;
    QCheckBox& renumberBox() const { return *renumber_; }
    QPushButton& importButton() const { return *import_; }
    QString unusableText() const;

signals:
    void renumberChanged(bool renumber);

private:
    Captions captions_;
    QLabel* file_;
    QLabel* headline_;
    QPlainTextEdit* unusable_;
    QLabel* ready_;
    QCheckBox* renumber_;
    QPushButton* import_;
};

}  // namespace kd72::ui
