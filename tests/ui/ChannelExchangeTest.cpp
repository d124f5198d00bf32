// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "WindowFixture.h"
#include "base/MessageIds.h"
#include "model/Workspace.h"
#include "ui/ChannelSheet.h"
#include "ui/CsvImportDialog.h"
#include "ui/MainMenu.h"

namespace kd72::ui::test {
namespace {

// An empty array is returned when the file cannot be opened, so a missing export fails the
// startsWith and contains checks instead of stopping the run.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper. The calling test goes on, and
// its later checks then fail.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text of a PDF file as poppler's pdftotext reads it, line layout kept.
QString pdfText(const QString& path)
{
    // The final "-" makes pdftotext write the text to standard output, which is read once the
    // process has finished. The 30 s wait allows for large sheets.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed: scripts/ensure-deps.sh";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The window in English, band 1 (400-470 MHz) in force.
class ChannelExchange : public WindowFixture {
protected:
    // The base SetUp runs first. The packs are copied before the windows start, and 400-470MHz is
    // put in force on Band1Rx after that.
    void SetUp() override
    {
        WindowFixture::SetUp();
        copyShippedPacks();
        startWindows(backend);
        mainWindow().selectLanguage(2);
        ws().bands.selectEqualOrAppend(BandList::Band1Rx, "400-470MHz");
    }

    // The cells are number, RX freq., RX tone, TX freq., TX tone, then power, bandwidth and four
    // flags. The number is left empty, and the transmit frequency repeats the receive one.
    void addChannel(int row, const char* rx, const char* rxTone = "OFF", const char* txTone = "OFF")
    {
        ws().table.setRow(row, {"", rx, rxTone, rx, txTone, "High", "Wide", "ON", "OFF", "ON", "OFF"});
    }

    FakeBackend backend;
};

// The CSV comes from another program. Location 0 lies outside channels 1 to 199, and 124 MHz lies
// outside 400-470 MHz, so only the 439.125 line fits as it stands.
const QByteArray otherProgram = "Location,Name,Frequency,Mode,Power\r\n"
                                "0,CALL,446.006250,NFM,0.5W\r\n"
                                "1,RPT,439.125000,FM,5.0W\r\n"
                                "2,AIR,124.000000,AM,5.0W\r\n";

TEST_F(ChannelExchange, ExportWritesEveryChannelAsACsvLine)
{
    addChannel(3, "435.00000", "D023N", "67.0");
    // chosenFile is the answer given for the save dialog. It has no suffix, and the export is
    // expected to write "list.csv". dialogTitles records each dialog as "title|filter".
    chosenFile = dir.filePath(QStringLiteral("list"));
    mainWindow().menu().exportCsv->trigger();
    ASSERT_TRUE(errorsShown.empty()) << errorsShown.front().toStdString();
    EXPECT_EQ(dialogTitles.back(), QStringLiteral("Export CSV|CSV (*.csv)"));
    const QByteArray csv = fileBytes(dir.filePath(QStringLiteral("list.csv")));
    EXPECT_TRUE(csv.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"));
    // Trace for row 3: receive tone D023N gives DtcsCode 023 with polarity NN, and transmit tone
    // 67.0 gives rToneFreq 67.0. The line is written as Tone "Cross" with mode "Tone->DTCS", and
    // the empty name stays empty.
    EXPECT_TRUE(csv.contains("\r\n3,,435.000000,,0.000000,Cross,67.0,88.5,023,NN,023,Tone->DTCS,FM,25.00,,High,"))
        << csv.toStdString();
}

TEST_F(ChannelExchange, ImportShowsTheUnusableLinesAndTakesTheUsableOnesWhenAsked)
{
    addChannel(50, "440.00000");
    chosenFile = dir.filePath(QStringLiteral("other.csv"));
    writeFile(chosenFile, otherProgram);
    QStringList shown;
    // The dialog is read twice, once before and once after ticking the renumber box. Accepting it
    // then runs the import.
    onModal = [&shown](QDialog& dialog) {
        auto& asked = dynamic_cast<CsvImportDialog&>(dialog);
        shown << asked.windowTitle() << asked.unusableText() << asked.importButton().text();
        asked.renumberBox().setChecked(true);
        shown << asked.unusableText() << asked.importButton().text();
        return int(QDialog::Accepted);
    };
    mainWindow().menu().importCsv->trigger();
    ASSERT_TRUE(errorsShown.empty()) << errorsShown.front().toStdString();
    EXPECT_EQ(dialogTitles.back(), QStringLiteral("Import CSV|CSV (*.csv)"));
    const QStringList expected = {
        QStringLiteral("Import CSV"),
        QStringLiteral("line 2, Location \"0\": not one of the radio's channels 1 to 199\n"
                       "line 4, Frequency \"124.000000\": outside the band in force, 400-470MHz"),
        QStringLiteral("Import the usable lines"),
        QStringLiteral("line 4, Frequency \"124.000000\": outside the band in force, 400-470MHz"),
        QStringLiteral("Import the usable lines"),
    };
    // Once renumbering is on, the location-0 line is no longer refused. Only the 124 MHz line
    // stays listed, and the button text does not change.
    EXPECT_EQ(shown, expected);

    // Renumbered: the usable lines from channel 1; the rest of the table is empty.
    EXPECT_EQ(ws().table.row(1),
              (RowCells{"001", "446.00625", "OFF", "446.00625", "OFF", "Low", "Narrow", "ON", "OFF", "ON", "OFF"}));
    // Trace: "446.006250" with NFM and 0.5W lands on channel 1 as 446.00625, Narrow, Low. 439.125
    // lands on channel 2. Channel 50 from before is gone, so the import replaces the whole table.
    EXPECT_EQ(ws().table.cell(ColRxFreq, 2), "439.12500");
    EXPECT_FALSE(ws().table.isChannel(3));
    EXPECT_FALSE(ws().table.isChannel(50));
}

TEST_F(ChannelExchange, CancelledImportChangesNothing)
{
    addChannel(50, "440.00000");
    chosenFile = dir.filePath(QStringLiteral("other.csv"));
    writeFile(chosenFile, otherProgram);
    int dialogs = 0;
    // Rejecting the one dialog must leave channel 50 in place and add no channel 1.
    onModal = [&dialogs](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    };
    mainWindow().menu().importCsv->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(ws().table.isChannel(50));
    EXPECT_FALSE(ws().table.isChannel(1));
}

TEST_F(ChannelExchange, FileThatIsNoChannelListIsRefusedBeforeAnyQuestion)
{
    addChannel(50, "440.00000");
    // A header without a Frequency column, and a header with no data lines, are each refused with
    // a "File error" message. The quoted path comes first in that message.
    const std::pair<QByteArray, QString> cases[] = {
        {"Name\r\nx\r\n", QStringLiteral("the header line has no Frequency column.")},
        {"Location,Name,Frequency\r\n", QStringLiteral("no channels in it; nothing was imported.")},
    };
    for (const auto& [bytes, why] : cases) {
        chosenFile = dir.filePath(QStringLiteral("list.csv"));
        writeFile(chosenFile, bytes);
        int dialogs = 0;
        // The comma expression counts the call and still accepts. If a dialog did come up, the
        // import would go on and the dialogs check would catch it.
        onModal = [&dialogs](QDialog&) { return ++dialogs, int(QDialog::Accepted); };
        errorsShown.clear();
        mainWindow().menu().importCsv->trigger();
        EXPECT_EQ(dialogs, 0);
        ASSERT_EQ(errorsShown.size(), 1u);
        EXPECT_EQ(errorsShown[0], QStringLiteral("File error|\"") + chosenFile + QStringLiteral("\": ") + why);
        EXPECT_TRUE(ws().table.isChannel(50));
    }
}

TEST_F(ChannelExchange, PdfSheetHoldsTheChannelsOptionsAndPageNumbers)
{
    // Every channel is filled at 435.00000. Row 7 gets the DCS tone D754I and row 9 the tone
    // 254.1. The last channel's receive frequency is then changed, so its line holds 435.00000
    // once, for transmit only.
    for (int row = 1; row <= ChannelCount; ++row)
        addChannel(row, "435.00000", row == 7 ? "D754I" : "OFF", row == 9 ? "254.1" : "OFF");
    ws().table.setCell(ColRxFreq, 199, "469.99375");
    chosenFile = dir.filePath(QStringLiteral("sheet"));
    mainWindow().menu().exportPdf->trigger();
    ASSERT_TRUE(errorsShown.empty()) << errorsShown.front().toStdString();
    EXPECT_EQ(dialogTitles.back(), QStringLiteral("Export PDF|PDF (*.pdf)"));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF-"));

    const QString text = pdfText(pdf);
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // The first line of the sheet carries today's date in ISO form.
    EXPECT_TRUE(firstLine.contains(QDate::currentDate().toString(Qt::ISODate))) << firstLine.toStdString();
    for (const char* expected : {"RX freq.", "PTT ID", "D754I", "254.1", "469.99375", "Function options",
                                 "Squelch (SQL)", "Band 1 RX range", "Page 1 of "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // pdftotext ends each page with a form feed. Trace: text with 4 form feeds that ends in one
    // means 4 pages; text with 4 that does not means 5.
    const int pages = text.count(QLatin1Char('\f')) + (text.endsWith(QLatin1Char('\f')) ? 0 : 1);
    EXPECT_GT(pages, 3);
    // "Page N of N" with the counted N shows that the last page is numbered against the true
    // total.
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages))) << text.toStdString();
    // Receive and transmit of every channel but the last, whose receive frequency differs.
    EXPECT_EQ(text.count(QStringLiteral("435.00000")), 2 * ChannelCount - 1);
}

TEST_F(ChannelExchange, SheetSpeaksTheDisplayLanguageAndNamesTheFile)
{
    // Language 1 gives the Chinese labels checked below. Saving as dealer.r40 first gives the
    // sheet the file name it prints.
    mainWindow().selectLanguage(1);
    addChannel(1, "435.00000");
    ws().table.setCell(ColPower, 1, "高功率");
    chosenFile = dir.filePath(QStringLiteral("dealer.r40"));
    mainWindow().menu().saveFile->trigger();
    // channelSheet() exposes the sheet's content before any PDF is made: file name, headers, page
    // pattern and option pairs.
    const ChannelSheet sheet = mainWindow().channelSheet();
    EXPECT_EQ(sheet.fileName, QStringLiteral("dealer.r40"));
    EXPECT_EQ(sheet.headers.at(1), QString::fromUtf8("接收频率"));
    EXPECT_EQ(sheet.pagePattern, QString::fromUtf8("第 %1 页，共 %2 页"));
    // Options are label and value pairs. This one expects squelch level 2.
    EXPECT_TRUE(sheet.options.contains({QString::fromUtf8("静噪等级(SQL)"), QStringLiteral("2")}));

    chosenFile = dir.filePath(QStringLiteral("dealer.pdf"));
    mainWindow().menu().exportPdf->trigger();
    const QString text = pdfText(chosenFile);
    for (const char* expected : {"dealer.r40", "接收频率", "高功率", "第 1 页，共 1 页", "功能选项"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ChannelExchange, PrintAsksThePrintDialogFirst)
{
    QString title;
    // The first modal dialog is the print dialog. It is rejected, so only its title is checked.
    onModal = [&title](QDialog& dialog) {
        title = dialog.windowTitle();
        return int(QDialog::Rejected);
    };
    mainWindow().menu().print->trigger();
    EXPECT_EQ(title, QStringLiteral("Print"));
}

// Packs made for the Windows program.
class WindowsProgramPack : public WindowFixture {
protected:
    // A resource library from the test data, read whole. It is the pack the Windows program loads.
    static QByteArray library()
    {
        return fileBytes(QStringLiteral(KD72_SOURCE_DIR "/tests/locale/packs/resource-pack-32.dll"));
    }

    FakeBackend backend;
};

TEST_F(WindowsProgramPack, RelabelsTheWindowLikeATextPack)
{
    // The pack is placed as english.dll in dir before the windows start, and language 2 then
    // relabels the menu and the workspace words.
    writeFile(dir.filePath(QStringLiteral("english.dll")), library());
    startWindows(backend);
    mainWindow().selectLanguage(2);
    EXPECT_TRUE(errorsShown.empty());
    EXPECT_EQ(mainWindow().menu().about->text(), QStringLiteral("&About..."));
    EXPECT_EQ(ws().words.TextHigh, "High");
}

TEST_F(WindowsProgramPack, DamagedPackSaysWhyAndChangesNothing)
{
    // Only the first 1000 bytes are kept. The Chinese error text and the Chinese About item show
    // that the window stayed in its former language.
    writeFile(dir.filePath(QStringLiteral("english.dll")), library().left(1000));
    startWindows(backend);
    mainWindow().selectLanguage(2);
    ASSERT_EQ(errorsShown.size(), 1u);
    EXPECT_TRUE(errorsShown[0].startsWith(QString::fromUtf8("文件错误|“") +
                                          dir.filePath(QStringLiteral("english.dll")) +
                                          QString::fromUtf8("”不是可用的语言包：")))
        << errorsShown[0].toStdString();
    EXPECT_EQ(mainWindow().menu().about->text(), QString::fromUtf8("关于(&A)..."));
}

}  // namespace
}  // namespace kd72::ui::test
