// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "base/MessageIds.h"
#include "files/ChannelFile.h"
#include "files/Gbk.h"
#include "model/Workspace.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using namespace std::string_literals;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Number of band lists, used as the loop bound wherever each BandList is visited by casting the
// integers from 0 upward.
constexpr int BandListTotal = BandListCount;

// Everything a channel file may touch, and what it must not, as one text.
std::string snapshot(const Workspace& ws)
{
    // Builds one string from every table cell, every option box's items, selection and enabled
    // state, every flag, the password state and every band list. Separators keep neighbouring
    // values apart, so two workspaces give equal strings only when all these parts match. The
    // refusal test compares it before and after each failed open.
    std::ostringstream out;
    // Each cell of every row and column, the unused ones too, ends with '|' so an empty cell still
    // leaves a mark.
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColumnCount; ++col)
            out << ws.table.cell(col, row) << '|';
    for (int box = 0; box < OptionBoxCount; ++box) {
        // Boxes are visited by casting each index below OptionBoxCount; per box its items end with
        // ',', then its selected index and enabled flag, and ';' closes the box.
        const auto b = static_cast<OptionBox>(box);
        for (const std::string& item : ws.options.items(b))
            out << item << ',';
        out << ws.options.selected(b) << ws.options.enabled(b) << ';';
    }
    // Each flag adds one digit, 1 or 0, as the stream prints a bool.
    for (int flag = 0; flag < OptionFlagCount; ++flag)
        out << ws.options.checked(static_cast<OptionFlag>(flag));
    out << ws.options.password() << ws.options.passwordEnabled();
    // Each band list adds its items and its selected index, closed by ';', so an appended item or
    // a changed selection both show.
    for (int list = 0; list < BandListTotal; ++list) {
        for (const std::string& item : ws.bands.items(static_cast<BandList>(list)))
            out << item << ',';
        out << ws.bands.selected(static_cast<BandList>(list)) << ';';
    }
    return out.str();
}

// Places the texts in consecutive columns starting at ColRxFreq, in the order given; columns
// before ColRxFreq keep their default. For example, the ten texts of exampleRow fill ColRxFreq
// through ColRxFreq + 9.
RowCells cells(std::initializer_list<const char*> texts)
{
    RowCells row;
    int col = ColRxFreq;
    for (const char* text : texts)
        row[col++] = text;
    return row;
}

// A complete channel at 438.50000 for both receive and transmit, set into rows to give them known,
// non-empty content.
const RowCells exampleRow =
    cells({"438.50000", "禁用", "438.50000", "禁用", "高功率", "宽带", "启用", "禁用", "启用", "禁用"});

// Keeps only the converted text of utf8ToGbk; the tests pass it texts that all have a code page
// 936 form.
std::string gbk(const std::string& utf8) { return utf8ToGbk(utf8).text; }

// Each piece ended by "\r\n" becomes a line and text after the last "\r\n" is dropped. So "a\r\nb"
// gives {"a"}, and a file ending in "\r\n" gives no trailing empty line.
std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Ends every line, the last too, with "\r\n", the form splitCrLf reads back.
std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class ChannelFileTest : public ::testing::Test {
protected:
    // Language 1, and "400-470MHz" selected in every band list, give the header the four BAND_
    // lines that the byte-exact test expects.
    ChannelFileTest()
    {
        ws.language = 1;
        for (int list = 0; list < BandListTotal; ++list)
            ws.bands.selectEqualOrAppend(static_cast<BandList>(list), "400-470MHz");
    }

    // The lines (UTF-8) of the file `ws` saves.
    std::vector<std::string> savedLines(const Workspace& from)
    {
        // An empty result means the save succeeded. The bytes read back are decoded from code page
        // 936 to UTF-8 before splitting, so tests can edit lines as UTF-8.
        EXPECT_FALSE(saveChannelFile(path, from));
        return splitCrLf(gbkToUtf8(readBytes(path)).text);
    }

    // Encodes the lines to code page 936 with CRLF ends, overwrites the fixture file and opens it
    // into `into`. It returns the refusal message, or nothing on success.
    std::optional<UserMessage> openLines(const std::vector<std::string>& lines, Workspace& into)
    {
        writeBytes(path, gbk(joinCrLf(lines)));
        return openChannelFile(path, into);
    }

    // Declared before `path`, whose initializer calls folder.file; members are built in
    // declaration order, so moving this below `path` would use the folder before it exists.
    TempFolder folder;
    std::string path = folder.file("set.r40");
    Workspace ws;
};

TEST_F(ChannelFileTest, ExampleHeaderBlockByteForByte)
{
    // Only row 1 holds a channel; every other row is still written, as a line of empty cells.
    ws.table.setRow(1, exampleRow);
    ASSERT_FALSE(saveChannelFile(path, ws));
    const std::string expected =
        "KD72 MEMORY CHANNEL\r\n\r\nLanguage 1\r\n"
        "BAND_Rx 400-470MHz\r\nBAND_Tx 400-470MHz\r\nBAND_Rx1 400-470MHz\r\nBAND_Tx1 400-470MHz\r\n"
        "APO 0 \xBD\xFB\xD3\xC3\r\n"  // 禁用
        "scankind 1 TO\r\nstep 4 25kHz\r\nVFO/MR 1 VFO\r\nMR freq./MR CH 1 MR freq.\r\nSquelch 2 2\r\n"
        "TOT 3 3\xB7\xD6\xD6\xD3\r\n"  // 3分钟
        "Exp Freq. 0\r\n"
        "Band 1 \xC6\xB5\xB6\xCE"
        "1\r\n"  // 频段1
        "Beep 1\r\nKey Lock 0\r\nSave 1\r\nVoxSQL 2 3\r\nVoxDelay 2 3s\r\nVoxRX 1\r\n\r\n\r\n" +
        gbk("CH001 | 438.50000 | 禁用 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | \r\n"
            "CH002 |  |  |  |  |  |  |  |  |  |  | \r\n");
    const std::string written = readBytes(path);
    // Only the header and the first two channel lines are compared byte for byte; the rest is
    // checked by count and by the last line.
    EXPECT_EQ(written.substr(0, expected.size()), expected);
    const auto lines = splitCrLf(written);
    // 24 header lines (the signature, blank lines, Language, four BAND_ lines, fifteen settings
    // and two closing blanks) plus one line for each of the 199 channels.
    ASSERT_EQ(lines.size(), 223u);
    EXPECT_EQ(lines.back(), "CH199 |  |  |  |  |  |  |  |  |  |  | ");
    // splitCrLf drops an unterminated last line, so the count above cannot show whether the file
    // ends in "\r\n"; this checks it directly.
    EXPECT_TRUE(written.ends_with("\r\n"));
}

TEST_F(ChannelFileTest, SaveThenOpenRestoresEverything)
{
    // Band1Rx gets a second item, selected, so its saved text differs from the other lists.
    ws.bands.selectEqualOrAppend(BandList::Band1Rx, "136-174MHz");
    ws.bands.selectEqualOrAppend(BandList::Band2Tx, "350-390MHz");
    // Band2Tx is returned to index 0 after appending, so the saved text is the first item,
    // "400-470MHz", not the last one appended.
    ws.bands.select(BandList::Band2Tx, 0);
    ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
    // clang-format off
    const std::pair<OptionBox, int> selections[] = {
        {OptionBox::Apo, 12},  {OptionBox::ScanMode, 0}, {OptionBox::Step, 1},
        {OptionBox::VfoMr, 0}, {OptionBox::MrDisplay, 0}, {OptionBox::Squelch, 9},
        {OptionBox::TimeOut, 7}, {OptionBox::BandSelect, 0}, {OptionBox::VoxSensitivity, 7},
        {OptionBox::VoxDelay, 0},
    };
    // clang-format on
    for (const auto& [box, index] : selections)
        ws.options.programSelect(box, index);
    ws.options.setChecked(OptionFlag::KeyBeep, false);
    ws.options.setChecked(OptionFlag::KeyLock, true);
    ws.options.setChecked(OptionFlag::PowerSave, false);
    ws.options.setChecked(OptionFlag::RxInhibitsVox, false);
    ws.table.setRow(1, exampleRow);
    ws.table.setRow(
        2, cells({"446.00625", "D754I", "440.00000", "254.1", "低功率", "窄带", "禁用", "启用", "禁用", "扰频"}));
    ws.table.setRow(
        199, cells({"400.00500", "67.0", "400.00500", "D017N", "高功率", "宽带", "启用", "禁用", "启用", "压扩"}));
    ASSERT_FALSE(saveChannelFile(path, ws));

    Workspace opened;
    opened.language = 1;
    // Row 3 is filled before opening; the file has no channel there, so the open must empty it.
    opened.table.setRow(3, exampleRow);  // rows the file leaves empty are cleared
    ASSERT_FALSE(openChannelFile(path, opened));

    for (int list = 0; list < BandListTotal; ++list)
        EXPECT_EQ(opened.bands.text(static_cast<BandList>(list)), ws.bands.text(static_cast<BandList>(list)));
    for (int box = 0; box < OptionBoxCount; ++box) {
        const auto b = static_cast<OptionBox>(box);
        // Backlight and Keyboard have no header line, and opening leaves them as they were, so
        // they are not compared.
        if (b != OptionBox::Backlight && b != OptionBox::Keyboard) {
            EXPECT_EQ(opened.options.selected(b), ws.options.selected(b)) << "box " << box;
        }
    }
    // Index 12 of the APO box comes back with the item text "12H".
    EXPECT_EQ(opened.options.selectedText(OptionBox::Apo), "12H");
    for (int flag = 0; flag < OptionFlagCount; ++flag) {
        const auto f = static_cast<OptionFlag>(flag);
        // ChangePassword is not stored in the file either, so it is skipped.
        if (f != OptionFlag::ChangePassword) {
            EXPECT_EQ(opened.options.checked(f), ws.options.checked(f)) << "flag " << flag;
        }
    }
    // Empty rows are compared too, which catches row 3 if it was not cleared.
    for (int row = 1; row <= ChannelCount; ++row)
        EXPECT_EQ(opened.table.row(row), ws.table.row(row)) << "row " << row;
}

TEST_F(ChannelFileTest, ItemTextsTheFileCannotStoreDoNotStopTheSave)
{
    // A pack's band select and time-out texts are written after the index for people only.
    ws.options.setItems(OptionBox::BandSelect, {"Band 2 😀", "Band 1 😀"});
    // Index 1 is the item "Band 1 😀".
    ws.options.programSelect(OptionBox::BandSelect, 1);
    const auto lines = savedLines(ws);
    // The header line holds the index, then the item text, with the emoji that has no code page
    // 936 form written as '?'. The save still succeeds.
    EXPECT_EQ(lines[15], "Band 1 Band 1 ?");
    Workspace opened;
    opened.language = 1;
    // Opening reads only the index, so the '?' in the text does not matter and selection 1 comes
    // back.
    ASSERT_FALSE(openChannelFile(path, opened));
    EXPECT_EQ(opened.options.selected(OptionBox::BandSelect), 1);
}

TEST_F(ChannelFileTest, LoneLineFeedsAreLineEndsToo)
{
    ws.table.setRow(5, exampleRow);
    ASSERT_FALSE(saveChannelFile(path, ws));
    std::string bytes = readBytes(path);
    // Removing every '\r' leaves lines ended by a lone '\n'; the channel in row 5 must still read
    // back unchanged.
    std::erase(bytes, '\r');
    writeBytes(path, bytes);
    Workspace opened;
    opened.language = 1;
    ASSERT_FALSE(openChannelFile(path, opened));
    EXPECT_EQ(opened.table.row(5), ws.table.row(5));
}

TEST_F(ChannelFileTest, BandTextsAreSelectedOrAppended)
{
    auto lines = savedLines(ws);
    // "136-174MHz" is exactly ten characters, so " and more" is ignored and that text is appended
    // as a new item.
    lines[3] = "BAND_Rx 136-174MHz and more";  // only 10 characters count
    lines[4] = "BAND_Tx ";                     // saved from an empty list
    Workspace opened;
    opened.language = 1;
    // Band1Rx already holds "400-470MHz" but not the file's text, so the text is appended; the
    // other lists already hold the texts the file names.
    opened.bands.append(BandList::Band1Rx, "400-470MHz");
    opened.bands.append(BandList::Band2Rx, "350-390MHz");
    opened.bands.append(BandList::Band2Rx, "400-470MHz");
    opened.bands.append(BandList::Band2Tx, "");
    opened.bands.append(BandList::Band2Tx, "400-470MHz");
    // An empty text selects the empty item Band2Tx already has, at index 0, instead of adding
    // another.
    lines[6] = "BAND_Tx1 ";
    ASSERT_FALSE(openLines(lines, opened));

    EXPECT_EQ(opened.bands.items(BandList::Band1Rx), (std::vector<std::string>{"400-470MHz", "136-174MHz"}));
    EXPECT_EQ(opened.bands.selected(BandList::Band1Rx), 1);
    EXPECT_EQ(opened.bands.items(BandList::Band1Tx), std::vector<std::string>{""});
    EXPECT_EQ(opened.bands.selected(BandList::Band1Tx), 0);
    EXPECT_EQ(opened.bands.items(BandList::Band2Rx).size(), 2u);
    EXPECT_EQ(opened.bands.selected(BandList::Band2Rx), 1);
    EXPECT_EQ(opened.bands.items(BandList::Band2Tx).size(), 2u);  // the empty item was there already
    EXPECT_EQ(opened.bands.selected(BandList::Band2Tx), 0);
    EXPECT_EQ(bandCaption(opened.bands), "KD72    [136-174MHz]");
}

TEST_F(ChannelFileTest, ChannelLinesBelongToRowsByPosition)
{
    auto lines = savedLines(ws);
    // Keeps the 24 header lines and drops every channel line, so the four lines pushed next are
    // the whole channel part.
    lines.resize(24);
    lines.push_back("CH005 | 435.00000 | 禁用 | 435.00000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | ");
    lines.push_back("CH002 |  | 禁用 | 435.00000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | ");
    lines.push_back("");
    lines.push_back("CH004 | 436.00000 | 67.0 | 437.00000 |  | 低功率 | 窄带 | 禁用 | 启用 | 禁用 | 压扩 | ");

    Workspace opened;
    opened.language = 1;
    // Every row is filled first, so each row the file leaves empty visibly becomes empty.
    for (int row = 1; row <= ChannelCount; ++row)
        opened.table.setRow(row, exampleRow);
    ASSERT_FALSE(openLines(lines, opened));

    EXPECT_EQ(opened.table.row(1)[ColRxFreq], "435.00000");  // named 005, fills row 1
    EXPECT_EQ(opened.table.row(2), RowCells{"002"});         // no RX frequency: empty
    EXPECT_EQ(opened.table.row(3), RowCells{"003"});         // an empty line: empty
    EXPECT_EQ(opened.table.row(4), (RowCells{"004", "436.00000", "67.0", "437.00000", "", "低功率", "窄带", "禁用",
                                             "启用", "禁用", "压扩"}));
    for (int row = 5; row <= ChannelCount; ++row)  // fewer lines: the rest empty
        EXPECT_FALSE(opened.table.isChannel(row)) << "row " << row;
}

TEST_F(ChannelFileTest, ReceiveCellThatReadsEmptyLeavesTheWholeRowEmpty)
{
    // The character before each "|" is dropped, so "X|" reads as an empty
    // receive cell: the other cells would be hidden in a row that is no channel.
    auto lines = savedLines(ws);
    lines.resize(24);
    lines.push_back("CH001 | X| 67.0 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | ");
    Workspace opened;
    opened.language = 1;
    // Row 1 starts full, so the result shows that the other cells of the line were discarded, not
    // merely left in place.
    opened.table.setRow(1, exampleRow);
    ASSERT_FALSE(openLines(lines, opened));
    EXPECT_EQ(opened.table.row(1), RowCells{"001"});
}

TEST_F(ChannelFileTest, LinesAfterTheLastChannelAreIgnored)
{
    auto lines = savedLines(ws);
    // An extra line after CH199 is never read, so the open still succeeds.
    lines.push_back("anything | at all");
    EXPECT_FALSE(openLines(lines, ws));
}

TEST_F(ChannelFileTest, KeyFrequencyExtensionRuleRunsBeforeBandLine)
{
    // With the extension flag checked, the saved file records it and the band select box must come
    // back enabled.
    ws.options.setChecked(OptionFlag::KeyFreqExtension, true);
    ws.options.programSelect(OptionBox::BandSelect, 0);
    const auto lines = savedLines(ws);

    Workspace opened;
    opened.language = 1;
    ASSERT_FALSE(openLines(lines, opened));
    EXPECT_TRUE(opened.options.enabled(OptionBox::BandSelect));
    EXPECT_EQ(opened.options.selected(OptionBox::BandSelect), 0);

    // Cleared in the file: the rule disables the box and forces band 1, then
    // the file's band line still selects what it says.
    auto cleared = lines;
    cleared[14] = "Exp Freq. 0";
    // Reopened into the same workspace, where the box is now enabled, so the disabled state can
    // only come from the file's cleared flag.
    ASSERT_FALSE(openLines(cleared, opened));
    EXPECT_FALSE(opened.options.enabled(OptionBox::BandSelect));
    EXPECT_EQ(opened.options.selected(OptionBox::BandSelect), 0);
}

TEST_F(ChannelFileTest, SelectionsRunNoCouplingAndSkipUnstoredOptions)
{
    auto lines = savedLines(ws);
    lines[10] = "VFO/MR 0 MR";
    lines[16] = "Beep x";  // anything but "1" clears
    // These are set after saving and have no header line, so the file cannot carry them and
    // opening must leave them as set here.
    ws.options.programSelect(OptionBox::Backlight, 2);
    ws.options.programSelect(OptionBox::Keyboard, 0);
    ws.options.setChecked(OptionFlag::ChangePassword, true);
    ws.options.setPassword("123456");
    // Recorded before opening so the check below can show that the file's VFO/MR index did not
    // switch MrDisplay on or off.
    const bool mrDisplayEnabled = ws.options.enabled(OptionBox::MrDisplay);

    ASSERT_FALSE(openLines(lines, ws));
    EXPECT_EQ(ws.options.selected(OptionBox::VfoMr), 0);
    EXPECT_EQ(ws.options.enabled(OptionBox::MrDisplay), mrDisplayEnabled);
    EXPECT_FALSE(ws.options.checked(OptionFlag::KeyBeep));
    EXPECT_EQ(ws.options.selected(OptionBox::Backlight), 2);
    EXPECT_EQ(ws.options.selected(OptionBox::Keyboard), 0);
    EXPECT_TRUE(ws.options.checked(OptionFlag::ChangePassword));
    EXPECT_EQ(ws.options.password(), "123456");
}

TEST_F(ChannelFileTest, RefusedFilesChangeNothingAndSaySo)
{
    ws.table.setRow(1, exampleRow);
    const std::vector<std::string> good = savedLines(ws);
    // Produces a generator for one case: it copies the good lines, replaces the 1-based `line`
    // with `text` and encodes the result. The inner lambda copies line and text, so each case
    // keeps its own edit.
    const auto edited = [&](int line, std::string text) {
        return [=] {
            auto lines = good;
            lines[line - 1] = text;
            return gbk(joinCrLf(lines));
        };
    };
    // The location wrapper names the path and the 1-based line of the problem, around the specific
    // reason.
    const auto atLine = [this](int line, UserMessage why) { return UserMessage{IdFileLineProblem, {path, line, why}}; };
    // Names the header key whose value was refused, around the reason.
    const auto badValue = [](const char* key, UserMessage why) { return UserMessage{IdHeaderKeyProblem, {key, why}}; };
    const UserMessage notChannelFile{IdNotChannelFile, {"KD72 MEMORY CHANNEL"}};
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        UserMessage expected;
    };
    // clang-format off
    const Case cases[] = {
        {"index not a number", edited(8, "APO x 禁用"), atLine(8, badValue("APO", {IdNotItemNumber, {"x"}}))},
        {"index without a number", edited(13, "Squelch "), atLine(13, badValue("Squelch", {IdNotItemNumber, {""}}))},
        {"index above the list", edited(8, "APO 16 16H"), atLine(8, badValue("APO", {IdItemOutsideList, {16, 16}}))},
        {"index below the list", edited(16, "Band -2 频段1"),
         atLine(16, badValue("Band", {IdItemOutsideList, {-2, 2}}))},
        {"first line with a blank", edited(1, "KD72 MEMORY CHANNEL "), atLine(1, notChannelFile)},
        {"another language", edited(3, "Language 2"),
         atLine(3, {IdSavedUnderLanguage, {UserMessage{IdLanguageEnglish}}})},
        {"no language digit", edited(3, "Language "), atLine(3, IdNoLanguageDigit)},
        {"channel line cut short", edited(30, "CH006 |"), atLine(30, IdChannelLineCutShort)},
        {"channel line short of columns", edited(26, "CH002 | 435.00000 | 禁用 | "),
         atLine(26, {IdChannelLineShortOfColumn, {3}})},
        {"line too long", edited(40, std::string(5000, 'x')), atLine(40, {IdLineTooLong, {1024}})},
        {"unknown power word",
         edited(25, "CH001 | 438.50000 | 禁用 | 438.50000 | 禁用 | 巨大功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | "),
         atLine(25, {IdCellNotUsable, {5, "发射功率", "巨大功率"}})},
        {"unknown bandwidth word",
         edited(27, "CH003 | 438.50000 | 禁用 | 438.50000 | 禁用 | 高功率 | 宽宽带 | 启用 | 禁用 | 启用 | 禁用 | "),
         atLine(27, {IdCellNotUsable, {6, "宽/窄带", "宽宽带"}})},
        {"frequency that is no frequency",
         edited(25, "CH001 | 438.5x | 禁用 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | "),
         atLine(25, {IdCellNotUsable, {1, "接收频率", "438.5x"}})},
        {"tone the radio lacks",
         edited(25, "CH001 | 438.50000 | 66.6 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 启用 | 禁用 | "),
         atLine(25, {IdCellNotUsable, {2, "QT/DQT解码", "66.6"}})},
        {"truncated header", [&] { return gbk(joinCrLf({good.begin(), good.begin() + 15})); },
         {IdFileProblem, {path, UserMessage{IdHeaderCutShort, {15, 22}}}}},
        {"binary garbage", [&] { return gbk(joinCrLf(good)) + "\x01\x02\x00\xFF\x80\x81"s; },
         atLine(224, IdNotCodePage936)},
        {"huge file", [] { return std::string(4 * 1024 * 1024, 'K'); }, {IdFileTooLarge, {path, 1024}}},
        {"empty file", [] { return std::string(); }, atLine(1, notChannelFile)},
    };
    // clang-format on

    Workspace other;
    other.language = 1;
    // `other` differs from a fresh workspace in a row, an APO selection and an extra band item, so
    // any partial change made by a refused open shows in its snapshot.
    other.table.setRow(7, exampleRow);
    other.options.programSelect(OptionBox::Apo, 3);
    other.bands.append(BandList::Band1Rx, "136-174MHz");
    const std::string before = snapshot(other);
    for (const Case& c : cases) {
        writeBytes(path, c.bytes());
        // Every refusal must name its reason and also leave the workspace unchanged, even when the
        // problem is found only on the last line.
        EXPECT_EQ(openChannelFile(path, other), c.expected) << c.name;
        EXPECT_EQ(snapshot(other), before) << c.name;
    }
}

TEST_F(ChannelFileTest, OtherLanguageNamesTheFilesLanguage)
{
    ws.language = 3;
    ASSERT_FALSE(saveChannelFile(path, ws));
    Workspace chinese;
    chinese.language = 1;
    const UserMessage savedUnder{IdSavedUnderLanguage, {UserMessage{IdLanguageTraditionalChinese}}};
    EXPECT_EQ(openChannelFile(path, chinese), (UserMessage{IdFileLineProblem, {path, 3, savedUnder}}));
    // channelFileLanguage reads the language from the bytes without opening into a workspace and
    // returns it as the int alternative.
    EXPECT_EQ(channelFileLanguage(path, readBytes(path)), (std::variant<int, UserMessage>{3}));

    ws.language = 0;
    ASSERT_FALSE(saveChannelFile(path, ws));
    EXPECT_EQ(channelFileLanguage(path, readBytes(path)), (std::variant<int, UserMessage>{0}));
    // A file saved under language 0 is refused with a message of its own under language 1, not
    // with a language name.
    EXPECT_EQ(openChannelFile(path, chinese),
              (UserMessage{IdFileLineProblem, {path, 3, UserMessage{IdSavedWithoutLanguage}}}));
    Workspace none;
    EXPECT_FALSE(openChannelFile(path, none));  // no language chosen opens language 0 files

    // The command line names why a file it cannot open is refused.
    writeBytes(path, "not a channel file\r\n");
    // For a file that is not a channel file, the same call returns the refusal message instead of
    // a number.
    EXPECT_EQ(channelFileLanguage(path, readBytes(path)),
              (std::variant<int, UserMessage>{
                  UserMessage{IdFileLineProblem, {path, 1, UserMessage{IdNotChannelFile, {"KD72 MEMORY CHANNEL"}}}}}));
    std::string bytes;
    // A missing file yields a message, and `bytes` is not used.
    EXPECT_TRUE(readChannelFileBytes(folder.file("missing.r40"), bytes));
}

TEST_F(ChannelFileTest, FileInMemoryOpensAsFromItsPath)
{
    ws.table.setRow(3, exampleRow);
    ASSERT_FALSE(saveChannelFile(path, ws));
    std::string bytes;
    ASSERT_FALSE(readChannelFileBytes(path, bytes));
    Workspace opened;
    opened.language = 1;
    // The source is named by a message instead of a path; the same bytes read from the path open
    // the same row.
    ASSERT_FALSE(openChannelFile(UserMessage{IdStandardInput}, bytes, opened));
    EXPECT_EQ(opened.table.row(3), ws.table.row(3));
    // A refusal from memory names that source where a file refusal names the path.
    EXPECT_EQ(openChannelFile(UserMessage{IdStandardInput}, "x\r\n", opened),
              (UserMessage{IdFileLineProblem,
                           {UserMessage{IdStandardInput}, 1, UserMessage{IdNotChannelFile, {"KD72 MEMORY CHANNEL"}}}}));
}

TEST_F(ChannelFileTest, FailedSaveLeavesTheOldFile)
{
    writeBytes(path, "old");
    // A channel cell with no code page 936 form, unlike the option item texts above, stops the
    // save.
    ws.table.setRow(1, cells({"435.00000", "😀"}));  // no code page 936 form
    EXPECT_EQ(saveChannelFile(path, ws), (UserMessage{IdUnencodableLine, {path, 25}}));
    // The refused save leaves the existing file's bytes as they were.
    EXPECT_EQ(readBytes(path), "old");

    // `path` is a file, so nothing can be created inside it and the save returns a message without
    // touching `path`.
    EXPECT_TRUE(saveChannelFile(path + "/inside.r40", ws));  // the folder is a file
    EXPECT_EQ(readBytes(path), "old");
}

}  // namespace
}  // namespace kd72
