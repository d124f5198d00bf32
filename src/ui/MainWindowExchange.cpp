// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands that take channels in and out of the program:
// CSV import and export, printing and the PDF of the channel sheet.

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <variant>

#include "base/MessageIds.h"
#include "files/ChannelCsv.h"
#include "files/FileBytes.h"
#include "files/SafeSave.h"
#include "locale/PackIds.h"
#include "model/EditHistory.h"
#include "model/Workspace.h"
#include "ui/ChannelPage.h"
#include "ui/ChannelSheet.h"
#include "ui/ConfirmDialog.h"
#include "ui/CsvImportDialog.h"
#include "ui/MainMenu.h"
#include "ui/MainWindow.h"
#include "ui/PackTargets.h"
#include "ui/QtText.h"

namespace kd72::ui {

namespace {

const char* const CsvFilter = "CSV (*.csv)";
const char* const PdfFilter = "PDF (*.pdf)";

// A menu caption as a dialog's title: "导入 CSV(&I)..." gives "导入 CSV".
QString dialogTitle(const QAction* item)
{
    QString title = withoutAccelerator(item->text());
    if (title.endsWith(QStringLiteral("...")))
        title.chop(3);
    return title.trimmed();
}

// `path` with `suffix` appended when the name typed has no extension.
QString withSuffix(const QString& path, const QString& suffix)
{
    // Only a name with no extension at all gets the suffix: "chan" becomes "chan.csv", while
    // "chan.txt" is kept as typed even when it was chosen under the CSV filter.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// The text a label, a check box or a group box shows.
QString caption(QWidget* window, const char* name) { return targetText(findTarget(window, QString::fromLatin1(name))); }

// The options on the sheet, in the order of the options page: each by the
// control whose caption names it.
struct SheetOption {
    // Object name of the label or check box whose caption is read each time the sheet is built, so
    // the sheet uses the caption the window shows at that moment.
    const char* caption;
    // A box contributes its selected text and a flag contributes the on or off word.
    std::variant<OptionBox, OptionFlag> value;
};
// clang-format off
const SheetOption sheetOptions[] = {
    {"bsSkinStdLabel18", OptionBox::Apo},       {"bsSkinStdLabel17", OptionBox::ScanMode},
    {"bsSkinStdLabel21", OptionBox::Step},      {"bsSkinTextLabel7", OptionBox::VfoMr},
    {"bsSkinStdLabel7", OptionBox::MrDisplay},  {"bsSkinStdLabel4", OptionBox::Squelch},
    {"bsSkinStdLabel10", OptionBox::TimeOut},   {"bsSkinStdLabel13", OptionBox::Backlight},
    {"bsSkinStdLabel14", OptionBox::Keyboard},  {"bsSkinCheckRadioBox8", OptionFlag::KeyBeep},
    {"bsSkinCheckRadioBox11", OptionFlag::KeyLock}, {"bsSkinCheckRadioBox10", OptionFlag::PowerSave},
    {"bsSkinCheckRadioBox14", OptionFlag::KeyFreqExtension}, {"bsSkinStdLabel15", OptionBox::BandSelect},
};

// The four band lists, by the panel and the row label that name them.
struct SheetBand {
    // The panel's caption and the row label's caption are joined with one space to make the
    // sheet's line name.
    const char* panel;
    const char* label;
    BandList list;
};
// Each panel is listed twice, once for its receive row and once for its transmit row.
const SheetBand sheetBands[] = {
    {"bsSkinNotebook4", "bsSkinStdLabel26", BandList::Band1Rx}, {"bsSkinNotebook4", "bsSkinStdLabel27", BandList::Band1Tx},
    {"bsSkinNotebook6", "bsSkinStdLabel28", BandList::Band2Rx}, {"bsSkinNotebook6", "bsSkinStdLabel29", BandList::Band2Tx},
};
// clang-format on

}  // namespace

// Builds the description of the channel sheet that both printSheet and exportPdf paint. The order
// is heading data, then the table's column headings and channel rows, then the options, then the
// band lines.
ChannelSheet MainWindow::channelSheet()
{
    ChannelSheet sheet;
    sheet.title = QStringLiteral("KD72");
    // With no current file the name stays empty, and otherwise only the file name is used, without
    // its folder.
    sheet.fileName = currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).fileName();
    sheet.date = QDate::currentDate().toString(Qt::ISODate);
    sheet.pagePattern = qs(messages_.text(IdSheetPage));
    // Row 0 of the table holds the column headings.
    for (int col = 0; col < ColumnCount; ++col)
        sheet.headers << qs(ws_.table.cell(col, 0));
    // Channel rows run from 1 to ChannelCount inclusive. Rows for which isChannel is false are
    // left out, so the sheet can list fewer rows than the table has.
    for (int row = 1; row <= ChannelCount; ++row) {
        if (!ws_.table.isChannel(row))
            continue;
        QStringList cells;
        for (int col = 0; col < ColumnCount; ++col)
            cells << qs(ws_.table.cell(col, row));
        sheet.rows << cells;
    }
    sheet.optionsHeading = qs(messages_.text(IdSheetOptions));
    for (const SheetOption& option : sheetOptions) {
        const QString label = withoutAccelerator(caption(this, option.caption));
        // If the variant is not a box it holds a flag, so the std::get in the else branch always
        // finds its alternative.
        if (const auto* box = std::get_if<OptionBox>(&option.value))
            sheet.options.append({label, qs(ws_.options.selectedText(*box)).trimmed()});
        else
            sheet.options.append(
                {label,
                 qs(ws_.options.checked(std::get<OptionFlag>(option.value)) ? ws_.words.TextOn : ws_.words.TextOff)});
    }
    // Band lines follow all the options, in sheetBands order.
    for (const SheetBand& band : sheetBands)
        sheet.options.append(
            {withoutAccelerator(caption(this, band.panel)) + QLatin1Char(' ') + caption(this, band.label),
             qs(ws_.bands.text(band.list))});
    return sheet;
}

// Returns an empty path both when prepareWholeTable refuses and when the save dialog is cancelled.
// Callers read an empty path as "do nothing".
QString MainWindow::chooseExportFile(const QAction* item, const char* filter, const QString& suffix)
{
    // Nothing is asked when the table cannot be prepared.
    if (!prepareWholeTable())
        return {};
    const QString chosen = steps_.saveFileName(this, dialogTitle(item), QString::fromLatin1(filter));
    return chosen.isEmpty() ? chosen : withSuffix(chosen, suffix);
}

void MainWindow::exportCsv()
{
    const QString path = chooseExportFile(menu_->exportCsv, CsvFilter, QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The text is either the whole CSV or a UserMessage that says why the export was refused.
    const auto text = channelCsvText(ws_);
    if (const auto* refused = std::get_if<UserMessage>(&text)) {
        // The refusal is rendered into the error box under the "cannot export" title, and no file
        // is written.
        steps_.showError(this, qs(messages_.text(IdCannotExportCsv)), qs(messages_.render(*refused)));
        return;
    }
    // An error comes back only on failure, so success is silent.
    if (auto error = writeFileAtomically(ss(path), std::get<std::string>(text)))
        showFileError(*error);
}

// The file is read once and taken with and without renumbering, so that
// the check box shows at once what each gives. The import is one undo step.
void MainWindow::importCsv()
{
    if (!prepareWholeTable())
        return;
    const QString title = dialogTitle(menu_->importCsv);
    const QString chosen = steps_.openFileName(this, title, QString::fromLatin1(CsvFilter));
    if (chosen.isEmpty())
        return;
    std::string bytes;
    // The read is bounded by MaxCsvBytes, and a read error ends the command before anything is
    // parsed.
    if (auto error = readFileBytes(ss(chosen), MaxCsvBytes, bytes)) {
        showFileError(*error);
        return;
    }
    // Index 0 is the parse without renumbering and index 1 the parse with it. The bool argument
    // selects which, and the later lookups use renumber ? 1 : 0 to match.
    const std::array<std::variant<CsvImport, UserMessage>, 2> reads{readChannelCsv(ss(chosen), bytes, ws_, false),
                                                                    readChannelCsv(ss(chosen), bytes, ws_, true)};
    // An error from the parse without renumbering ends the command through the file error box.
    if (const auto* error = std::get_if<UserMessage>(&reads[0])) {
        showFileError(*error);
        return;
    }

    // Button captions are borrowed from the message window's buttons by object name. A missing
    // button gives an empty caption.
    const auto buttonText = [this](const char* name) {
        auto* button = message_->findChild<QPushButton*>(QString::fromLatin1(name));
        return button ? button->text() : QString();
    };
    CsvImportDialog dialog({title, qs(messages_.text(IdRenumberImport)), buttonText("bsSkinButton1"),
                            qs(messages_.text(IdImportUsableLines)), buttonText("bsSkinButton2")},
                           this);
    // Renders one precomputed parse into the dialog: the ready-channel count, refused lines out of
    // all lines, and each unusable line. The last argument is true only when the parse yielded at
    // least one channel.
    const auto show = [&](bool renumber) {
        const CsvImport& csv = std::get<CsvImport>(reads[renumber ? 1 : 0]);
        QStringList unusable;
        for (const UserMessage& line : csv.unusable)
            unusable << qs(messages_.render(line));
        dialog.showImport(QDir::toNativeSeparators(chosen), qs(messages_.render({IdCsvReady, {csv.channels.size()}})),
                          qs(messages_.render({IdCsvUnusableLines, {csv.refused, csv.lines}})), unusable,
                          !csv.channels.empty());
    };
    // The dialog opens showing the parse without renumbering. Each toggle of the check box
    // re-renders from the matching parse without reading the file again.
    show(false);
    // The dialog is the context object, so the connection ends with the dialog.
    connect(&dialog, &CsvImportDialog::renumberChanged, &dialog, show);
    if (steps_.exec(dialog) != QDialog::Accepted)
        return;

    // The parse applied is the one matching the check box at acceptance, which is the one the
    // dialog last showed.
    const CsvImport& chosenImport = std::get<CsvImport>(reads[dialog.renumber() ? 1 : 0]);
    {
        // The step lives only for this block, so everything applyCsvImport changes is recorded as
        // one undo step named after the file. The step closes before the page is reset.
        const EditStep step(*history_, {IdEditImport, {ss(QFileInfo(chosen).fileName())}});
        applyCsvImport(chosenImport, ws_);
    }
    channelPage_->moveSelectionToStart();
    channelPage_->hideEditors();
    // The count shown is that of the parse actually applied.
    showStatus(qs(messages_.render({IdCsvImported, {chosenImport.channels.size()}})));
}

void MainWindow::printSheet()
{
    if (!prepareWholeTable())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Uses the same "KD72" fallback as the sheet title when there is no current file.
    printer.setDocName(currentFile_.isEmpty() ? QStringLiteral("KD72") : QFileInfo(currentFile_).fileName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(dialogTitle(menu_->print));
    // A cancelled print dialog prints nothing, and the sheet is built only after acceptance.
    if (steps_.exec(dialog) != QDialog::Accepted)
        return;
    paintChannelSheet(channelSheet(), printer);
}

void MainWindow::exportPdf()
{
    const QString path = chooseExportFile(menu_->exportPdf, PdfFilter, QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The PDF is built in memory and then written in one call. The string_view spans exactly
    // pdf.size() bytes, so embedded zero bytes are kept.
    const QByteArray pdf = channelSheetPdf(channelSheet());
    if (auto error =
            writeFileAtomically(ss(path), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        showFileError(*error);
}

}  // namespace kd72::ui
