// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "files/ChannelCsv.h"
#include "files/ChannelFile.h"
#include "files/CsvRecords.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using test::readBytes;
using test::TempFolder;

// Used both to select the band lists and as the band named in the expected messages.
constexpr const char* Band = "400-470MHz";

// An English workspace with band 1 (400-470 MHz) in force.
std::unique_ptr<Workspace> englishWorkspace()
{
    auto ws = std::make_unique<Workspace>();
    ws->language = 2;
    ws->words = Vocabulary::forLanguage(2);
    // Selects the same band text on each of the BandListCount lists, appending it where it is
    // missing.
    for (int list = 0; list < BandListCount; ++list)
        ws->bands.selectEqualOrAppend(static_cast<BandList>(list), Band);
    return ws;
}

// The texts fill the cells from ColRxFreq onward, in order, and the number cell is left empty; ten
// texts fill one channel's ten cells.
ImportedChannel channel(int number, std::initializer_list<const char*> texts)
{
    RowCells row;
    int col = ColRxFreq;
    for (const char* text : texts)
        row[col++] = text;
    return {number, row};
}

// Every tone kind, both polarities, every duplex form (same, +, -, split,
// no transmit frequency) and every word of every column.
const ImportedChannel everyForm[] = {
    channel(1, {"435.00000", "OFF", "435.00000", "OFF", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(2, {"439.00000", "OFF", "434.00000", "67.0", "Low", "Narrow", "OFF", "ON", "OFF", "Comp"}),
    channel(3, {"430.02500", "100.0", "439.42500", "100.0", "High", "Wide", "ON", "OFF", "ON", "scrambler"}),
    channel(4, {"446.00625", "D023I", "", "D023N", "High", "Narrow", "ON", "OFF", "ON", "OFF"}),
    channel(5, {"400.00000", "D754I", "470.00000", "OFF", "Low", "Wide", "OFF", "OFF", "ON", "OFF"}),
    channel(6, {"470.00000", "254.1", "400.00500", "OFF", "High", "Wide", "ON", "ON", "ON", "OFF"}),
    channel(50, {"440.01250", "63.0", "440.01250", "254.1", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(51, {"440.02500", "D065I", "440.02500", "71.9", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(52, {"440.03750", "71.9", "440.03750", "D065I", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(53, {"440.05000", "OFF", "440.05000", "D116N", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(54, {"440.06250", "D116I", "440.06250", "D245N", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(55, {"440.07500", "D017I", "440.07500", "D017I", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    channel(199, {"469.99375", "D023N", "469.99375", "D023N", "Low", "Narrow", "OFF", "ON", "OFF", "Comp"}),
};

// A text refused as a whole fails the test and yields an empty import, so the checks that follow
// fail too instead of throwing.
CsvImport imported(std::string_view text, const Workspace& ws, bool renumber = false)
{
    auto read = readChannelCsv(text, ws, renumber);
    if (const auto* why = std::get_if<UserMessage>(&read)) {
        ADD_FAILURE() << *why;
        return {};
    }
    return std::get<CsvImport>(read);
}

UserMessage lineProblem(std::size_t line, const char* column, const char* value, UserMessage why)
{
    return {IdCsvLineProblem, {line, column, value, std::move(why)}};
}

TEST(ChannelCsv, ExportThenImportGivesBackTheSameChannelFile)
{
    TempFolder folder;
    auto original = englishWorkspace();
    for (const ImportedChannel& c : everyForm)
        original->table.setRow(c.channel, c.cells);
    // The result holds either the text or a message saying why nothing was written.
    const auto text = channelCsvText(*original);
    ASSERT_TRUE(std::holds_alternative<std::string>(text)) << std::get<UserMessage>(text);

    auto copy = englishWorkspace();
    const CsvImport csv = imported(std::get<std::string>(text), *copy);
    EXPECT_TRUE(csv.unusable.empty()) << csv.unusable.front();
    // lines counts the data lines read, here the 13 channels of everyForm.
    EXPECT_EQ(csv.lines, std::size(everyForm));
    applyCsvImport(csv, *copy);

    // Comparing the saved .r40 bytes rather than the tables catches any difference that the
    // channel file would store.
    ASSERT_EQ(saveChannelFile(folder.file("original.r40"), *original), std::nullopt);
    ASSERT_EQ(saveChannelFile(folder.file("copy.r40"), *copy), std::nullopt);
    EXPECT_EQ(readBytes(folder.file("copy.r40")), readBytes(folder.file("original.r40")));
}

TEST(ChannelCsv, ExportWritesTheSharedColumnsThenTheRadiosOwn)
{
    auto ws = englishWorkspace();
    for (const ImportedChannel& c : everyForm)
        ws->table.setRow(c.channel, c.cells);
    const std::string text = std::get<std::string>(channelCsvText(*ws));
    EXPECT_TRUE(text.starts_with("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                 "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
                                 "RPT2CALL,DVCODE,DTMF,PTTID,Voice\r\n"))
        << text;
    // For example, channel 2 receives 439 and transmits 434, which gives Duplex "-" with Offset
    // 5.000000. Channel 5 is written as split with the transmit frequency 470 in Offset. Channel 4
    // has no transmit frequency and is written as "off". Channel 54 has two different DCS codes,
    // which gives Cross with DTCS->DTCS.
    const char* lines[] = {
        "1,,435.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,High,,,,,,Off,On,Off\r\n",
        "2,,439.000000,-,5.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,NFM,25.00,S,Low,,,,,,On,Off,Comp\r\n",
        "3,,430.025000,+,9.400000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,25.00,,High,,,,,,Off,On,Scrambler\r\n",
        "4,,446.006250,off,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,NFM,25.00,,High,,,,,,Off,On,Off\r\n",
        "5,,400.000000,split,470.000000,DTCS-R,88.5,88.5,754,NR,023,Tone->Tone,FM,25.00,S,Low,,,,,,Off,On,Off\r\n",
        "54,,440.062500,,0.000000,Cross,88.5,88.5,245,NR,116,DTCS->DTCS,FM,25.00,,High,,,,,,Off,On,Off\r\n",
    };
    for (const char* line : lines)
        EXPECT_NE(text.find(std::string("\n") + line), std::string::npos) << line;
}

TEST(ChannelCsv, ChannelsWithoutCsvFormAreListedAndNothingIsWritten)
{
    auto ws = englishWorkspace();
    ws->table.setRow(7, everyForm[0].cells);
    ws->table.setCell(ColRxTone, 7, "62.5");
    ws->table.setRow(9, everyForm[0].cells);
    ws->table.setCell(ColPower, 9, "高功率");
    const auto text = channelCsvText(*ws);
    ASSERT_TRUE(std::holds_alternative<UserMessage>(text));
    // The channels are listed in order, each with its number, a column number and the value that
    // has no CSV form; 62.5 is no tone the CSV can hold, and a Chinese power word is no English
    // word.
    EXPECT_EQ(
        std::get<UserMessage>(text),
        (UserMessage{IdCannotExportChannels,
                     {messageList({{IdUnwritableChannel, {7, 2, "62.5"}}, {IdUnwritableChannel, {9, 5, "高功率"}}})}}));
}

// A list as another program exports it for a radio with more channels and
// bands: a subset of the columns, locations from 0, power in watts.
const char* const otherProgram =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power,"
    "Comment\r\n"
    "0,CALL,446.006250,,0.600000,,88.5,88.5,023,NN,NFM,12.50,,0.5W,PMR 1\r\n"
    "1,RPT,439.125000,-,7.600000,Tone,88.5,88.5,023,NN,FM,12.50,,5.0W,\r\n"
    "2,2M,145.500000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,5.0W,VHF calling\r\n"
    "3,AIR,440.500000,,0.000000,,88.5,88.5,023,NN,AM,25.00,S,1.0W,\r\n"
    "4,DCS,434.500000,,0.000000,DTCS,88.5,88.5,023,RN,FM,12.50,S,Mid,\r\n"
    "5,TONE,433.500000,,0.000000,Tone,62.5,88.5,023,NN,FM,12.50,,High,\r\n"
    "250,HIGH,440.000000,,0.000000,,88.5,88.5,023,NN,FM,12.50,,High,\r\n";

TEST(ChannelCsv, AnotherProgramsListNamesEachLineThatCannotBeUsed)
{
    auto ws = englishWorkspace();
    const CsvImport csv = imported(otherProgram, *ws);
    // All seven data lines are counted, including those that cannot be used.
    EXPECT_EQ(csv.lines, 7u);
    const std::vector<UserMessage> unusable = {
        lineProblem(2, "Location", "0", {IdCsvNotChannel}),
        lineProblem(4, "Frequency", "145.500000", {IdCsvOutsideBand, {Band}}),
        lineProblem(5, "Mode", "AM", {IdCsvNoSuchMode}),
        lineProblem(7, "rToneFreq", "62.5", {IdCsvNoSuchCtcss}),
        lineProblem(8, "Location", "250", {IdCsvNotChannel}),
    };
    EXPECT_EQ(csv.unusable, unusable);
    // Location 1's 439.125 minus 7.6 gives a transmit frequency of 431.525, and "Tone" puts 88.5
    // on the transmit tone only. Location 4's DTCS with polarity RN gives D023N and D023I. "Mid"
    // and "5.0W" both read as High.
    const std::vector<ImportedChannel> usable = {
        channel(1, {"439.12500", "OFF", "431.52500", "88.5", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
        channel(4, {"434.50000", "D023N", "434.50000", "D023I", "High", "Wide", "OFF", "OFF", "ON", "OFF"}),
    };
    EXPECT_EQ(csv.channels, usable);
}

TEST(ChannelCsv, RenumberedChannelsFollowOneAnotherFromChannelOne)
{
    auto ws = englishWorkspace();
    const CsvImport csv = imported(otherProgram, *ws, true);
    // With renumbering, locations 0 and 250 no longer matter, so only the band, mode and tone
    // problems remain.
    EXPECT_EQ(csv.unusable.size(), 3u);
    // Channels are numbered in line order from 1. Location 0's 0.5W reads as Low and NFM as
    // Narrow, and its empty Duplex ignores the 0.6 offset.
    const std::vector<ImportedChannel> usable = {
        channel(1, {"446.00625", "OFF", "446.00625", "OFF", "Low", "Narrow", "ON", "OFF", "ON", "OFF"}),
        channel(2, {"439.12500", "OFF", "431.52500", "88.5", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
        channel(3, {"434.50000", "D023N", "434.50000", "D023I", "High", "Wide", "OFF", "OFF", "ON", "OFF"}),
        channel(4, {"440.00000", "OFF", "440.00000", "OFF", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    };
    EXPECT_EQ(csv.channels, usable);
}

TEST(ChannelCsv, ColumnsAreFoundByNameInAnyOrderAndValuesAreTyped)
{
    auto ws = englishWorkspace();
    // No Location: numbered in order. LF line ends, a byte-order mark, an
    // empty line, names in another case, a column of no meaning here.
    const CsvImport csv = imported("\xEF\xBB\xBF"
                                   "power,Extra,MODE,Frequency,Voice,PTTID,DTMF\n"
                                   "low,x,nfm,435.0123,scrambler,off,on\n"
                                   "\n"
                                   "2.0 W,y,,436,,,\n",
                                   *ws);
    EXPECT_TRUE(csv.unusable.empty());
    // 435.0123 is committed to 435.01250; "2.0 W" reads as High.
    const std::vector<ImportedChannel> expected = {
        channel(1, {"435.01250", "OFF", "435.01250", "OFF", "Low", "Narrow", "ON", "ON", "OFF", "scrambler"}),
        channel(2, {"436.00000", "OFF", "436.00000", "OFF", "High", "Wide", "ON", "OFF", "ON", "OFF"}),
    };
    EXPECT_EQ(csv.channels, expected);
    // The empty line is not counted.
    EXPECT_EQ(csv.lines, 2u);
}

TEST(ChannelCsv, WordsAreWrittenInTheWorkspacesLanguage)
{
    auto ws = englishWorkspace();
    ws->language = 1;
    ws->words = Vocabulary::forLanguage(1);
    // English CSV words are read in an English-named column layout but written into the table in
    // the workspace's words.
    const CsvImport csv = imported("Frequency,Power,Skip\n435,Low,S\n", *ws);
    ASSERT_EQ(csv.channels.size(), 1u);
    EXPECT_EQ(
        csv.channels[0].cells,
        channel(1, {"435.00000", "禁用", "435.00000", "禁用", "低功率", "宽带", "禁用", "禁用", "启用", "禁用"}).cells);
}

TEST(ChannelCsv, EachUnusableValueIsNamedWithItsLineColumnAndWhy)
{
    auto ws = englishWorkspace();
    const CsvImport csv = imported("Location,Frequency,Duplex,Offset,Power,Skip,DTMF\n"
                                   "1,abc,,,,,\n"
                                   "2,,,,,,\n"
                                   "3,435,+,,,,\n"
                                   "4,435,+,40,,,\n"
                                   "5,435,split,480,,,\n"
                                   "6,435,x,,,,\n"
                                   "7,435,,,-1W,,\n"
                                   "8,435,,,,Y,\n"
                                   "9,435,,,,,maybe\n"
                                   "x,435,,,,,\n"
                                   "10,435,-,-5,,,\n"
                                   "11,435,,,,,\n"
                                   "11,436,,,,,\n",
                                   *ws);
    const std::vector<UserMessage> expected = {
        lineProblem(2, "Frequency", "abc", {IdCsvNotNumber}),
        lineProblem(3, "Frequency", "", {IdCsvEmpty}),
        lineProblem(4, "Offset", "", {IdCsvEmpty}),
        lineProblem(5, "Offset", "40", {IdCsvTxOutsideBand, {"475.000000", Band}}),
        lineProblem(6, "Offset", "480", {IdCsvOutsideBand, {Band}}),
        lineProblem(7, "Duplex", "x", {IdCsvNotOneOf, {"+, -, split, off"}}),
        lineProblem(8, "Power", "-1W", {IdCsvNotOneOf, {"High, Low, Mid, 5.0W, 0.5W"}}),
        lineProblem(9, "Skip", "Y", {IdCsvNotOneOf, {"S, P"}}),
        lineProblem(10, "DTMF", "maybe", {IdCsvNotOneOf, {"On, Off"}}),
        lineProblem(11, "Location", "x", {IdCsvNotChannel}),
        lineProblem(12, "Offset", "-5", {IdCsvNegativeOffset}),
        lineProblem(14, "Location", "11", {IdCsvChannelTaken, {11, 13}}),
    };
    EXPECT_EQ(csv.unusable, expected);
    ASSERT_EQ(csv.channels.size(), 1u);
    EXPECT_EQ(csv.channels[0].channel, 11);
}

TEST(ChannelCsv, LinesBeyondTheLastChannelAreNamed)
{
    auto ws = englishWorkspace();
    std::string text = "Frequency\n";
    for (int i = 0; i < ChannelCount + 2; ++i)
        text += "435\n";
    const CsvImport csv = imported(text, *ws);
    EXPECT_EQ(csv.channels.size(), std::size_t(ChannelCount));
    EXPECT_EQ(csv.unusable, (std::vector<UserMessage>{{IdCsvLineOnly, {201, UserMessage{IdCsvNoChannelLeft}}},
                                                      {IdCsvLineOnly, {202, UserMessage{IdCsvNoChannelLeft}}}}));
}

// A file of a hundred thousand bad lines lists a hundred and counts the rest.
TEST(ChannelCsv, UnusableLinesAreListedUpToALimitAndCounted)
{
    auto ws = englishWorkspace();
    std::string text = "Frequency\n";
    for (int i = 0; i < 100'000; ++i)
        text += "x\n";
    const CsvImport csv = imported(text, *ws);
    // refused counts every refused line, while unusable lists MaxListedLines of them followed by
    // one message giving the rest, 100000 - MaxListedLines.
    EXPECT_EQ(csv.refused, 100'000u);
    EXPECT_EQ(csv.lines, 100'000u);
    ASSERT_EQ(csv.unusable.size(), MaxListedLines + 1);
    EXPECT_EQ(csv.unusable.front(),
              (UserMessage{IdCsvLineProblem, {2, "Frequency", "x", UserMessage{IdCsvNotNumber}}}));
    EXPECT_EQ(csv.unusable.back(), (UserMessage{IdCsvMoreUnusable, {100'000 - MaxListedLines}}));
}

TEST(ChannelCsv, TextThatIsNoChannelListIsRefusedAsAWhole)
{
    auto ws = englishWorkspace();
    auto noBand = std::make_unique<Workspace>();
    const std::tuple<std::string, const Workspace*, UserMessage> cases[] = {
        {"", ws.get(), {IdCsvNoHeader}},
        {"\n\n", ws.get(), {IdCsvNoHeader}},
        {"Location,Name,Power\n1,a,High\n", ws.get(), {IdCsvNoColumn, {"Frequency"}}},
        {"Frequency,Name\n435,\"open\n436,b\n", ws.get(), {IdCsvSyntax, {4}}},
        {"Frequency\n435\n", noBand.get(), {IdCsvNoBand}},
        // Without channels there is nothing to import, nor to check against a band.
        {"Frequency\n", noBand.get(), {IdCsvNoChannels}},
        {"Location,Frequency\r\n\r\n , \r\n", ws.get(), {IdCsvNoChannels}},
        {"Frequency\n" + std::string(MaxCsvFields + 1, ',') + "\n", ws.get(), {IdCsvTooManyColumns, {2, MaxCsvFields}}},
    };
    for (const auto& [text, workspace, why] : cases) {
        const auto read = readChannelCsv(text, *workspace, false);
        ASSERT_TRUE(std::holds_alternative<UserMessage>(read)) << text;
        EXPECT_EQ(std::get<UserMessage>(read), why) << text;
    }
}

TEST(ChannelCsv, FileMessagesNameTheFile)
{
    auto ws = englishWorkspace();
    // This overload, given a path, wraps the reason in a message naming the file.
    const auto read = readChannelCsv("/lists/a.csv", "Name\nx\n", *ws, false);
    EXPECT_EQ(std::get<UserMessage>(read),
              (UserMessage{IdFileProblem, {"/lists/a.csv", UserMessage{IdCsvNoColumn, {"Frequency"}}}}));
}

TEST(ChannelCsv, ImportReplacesTheChannelsAndLeavesTheOptions)
{
    auto ws = englishWorkspace();
    ws->table.setRow(10, everyForm[0].cells);
    ws->options.programSelect(OptionBox::Squelch, 7);
    // Applying the import empties the channels it does not hold, such as row 10, and leaves the
    // option boxes as they were.
    applyCsvImport(imported("Location,Frequency\n3,436\n", *ws), *ws);
    EXPECT_FALSE(ws->table.isChannel(10));
    EXPECT_EQ(ws->table.cell(ColRxFreq, 3), "436.00000");
    EXPECT_EQ(ws->options.selected(OptionBox::Squelch), 7);
}

}  // namespace
}  // namespace kd72
