// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/ChannelClipboard.h"

#include <optional>
#include <variant>

#include "base/ExactDecimal.h"
#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "base/TextTrim.h"
#include "codec/ToneList.h"
#include "model/ConversionMessage.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {

namespace {

constexpr char Tab = '\t';
constexpr std::size_t SettingColumns = ColumnCount - 1;  // columns 1 to 10

bool isBlank(char c) { return c == ' '; }

// Always returns at least one part: empty text gives one empty part, and "a\t\tb" gives three
// parts with an empty middle one.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + 1;
    }
}

// The lines of the text: LF or CR LF ends a line, and a last line end ends
// the text rather than starting an empty line.
std::vector<std::string_view> lines(std::string_view text)
{
    // For example, "a\r\nb\n" gives "a" and "b"; empty text gives no lines, because its single
    // empty part is removed.
    std::vector<std::string_view> result = split(text, '\n');
    for (std::string_view& line : result)
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    if (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

// Columns 1 to 10 of a line, trimmed; with the channel number in front or
// without it. Empty cells a spreadsheet adds after the last column are
// dropped.
std::optional<std::vector<std::string_view>> settingCells(std::string_view line)
{
    // Trims spaces only, so tabs inside the line stay separators. Trailing empties are removed
    // only down to ColumnCount. Then eleven cells lose the first one, so 12 cells with the last
    // two empty end as 10, and 9 cells are refused.
    std::vector<std::string_view> cells = split(line, Tab);
    for (std::string_view& cell : cells)
        cell = trimmed(cell, isBlank);
    while (cells.size() > ColumnCount && cells.back().empty())
        cells.pop_back();
    if (cells.size() == ColumnCount)
        cells.erase(cells.begin());
    if (cells.size() != SettingColumns)
        return std::nullopt;
    return cells;
}

// A header line is one whose every cell equals row 0's text in its column.
bool isHeaderLine(const std::vector<std::string_view>& cells, const ChannelTable& table)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != table.cell(static_cast<int>(i) + ColRxFreq, 0))
            return false;
    return true;
}

using Cell = std::variant<std::string, UserMessage>;

// Turns a conversion error into its message, so one bad value refuses its line without stopping
// the paste.
Cell frequency(std::string_view text, const Workspace& ws)
{
    try {
        return commitFrequency(text, ws.bandTextInForce());
    } catch (const ConversionError& error) {
        return conversionMessage(error, ws);
    }
}

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// A tone of the tone list as the list writes it. Spreadsheets tend to
// rewrite "67.0" as "67" and letters in another case, so a CTCSS value is
// found by its number and a DCS code in any case.
Cell tone(int col, std::string_view text, const Workspace& ws)
{
    // Tried in this order: the off word of the column, then the exact list text after uppercasing
    // ("d023n" becomes "D023N"), then a number equal to a CTCSS value ("67" matches "67.0"). DCS
    // codes are never matched by number.
    if (auto off = readColumnWord(col, text, ws.words))
        return *off;
    if (std::string code = upperAscii(text); tonePosition(code))
        return code;
    if (const auto number = ExactDecimal::read(text)) {
        for (int position = 1; position < FirstDcsNormal; ++position)
            if (ExactDecimal::read(toneText(position)) == number)
                return std::string(toneText(position));
    }
    return UserMessage{IdPasteNotTone, {std::string(text)}};
}

Cell word(int col, std::string_view text, const Workspace& ws)
{
    if (auto found = readColumnWord(col, text, ws.words))
        return *found;
    return UserMessage{IdPasteNotWord, {ws.table.cell(col, 0), std::string(text)}};
}

std::variant<RowCells, UserMessage> readLine(std::string_view line, const Workspace& ws)
{
    // The column-count message carries the raw number of tab-separated parts. The row starts from
    // newChannel's defaults, an empty cell keeps its default, and the first failing cell refuses
    // the whole line.
    const auto cells = settingCells(line);
    if (!cells)
        return UserMessage{IdPasteColumnCount, {split(line, Tab).size()}};
    const auto at = [&](int col) { return (*cells)[static_cast<std::size_t>(col - ColRxFreq)]; };
    if (at(ColRxFreq).empty())
        return RowCells{};  // no receive frequency: an empty channel
    const Cell rx = frequency(at(ColRxFreq), ws);
    if (const auto* why = std::get_if<UserMessage>(&rx))
        return *why;
    RowCells row = newChannel(std::get<std::string>(rx), ws.words);
    for (int col = ColRxTone; col < ColumnCount; ++col) {
        const std::string_view text = at(col);
        Cell cell;
        if (text.empty())
            continue;  // the new channel's value
        if (col == ColTxFreq)
            cell = frequency(text, ws);
        else if (col == ColRxTone || col == ColTxTone)
            cell = tone(col, text, ws);
        else
            cell = word(col, text, ws);
        if (auto* why = std::get_if<UserMessage>(&cell))
            return *why;
        row[col] = std::get<std::string>(cell);
    }
    return row;
}

}  // namespace

// Writes no header line; each row is its number cell followed by a tab and each further column.
std::string copiedChannels(const ChannelTable& table, int firstRow, int lastRow)
{
    std::string text;
    for (int row = firstRow; row <= lastRow; ++row) {
        text += table.cell(ColNumber, row);
        for (int col = ColRxFreq; col < ColumnCount; ++col)
            text += Tab + table.cell(col, row);
        text += '\n';
    }
    return text;
}

// A refused line still uses up its channel, so later lines keep their positions, and lastRow
// counts refused lines too. The line number in a message counts every line, headers included.
// Lines past ChannelCount are counted and reported once at the end.
PasteOutcome pasteChannels(Workspace& ws, int firstRow, std::string_view text)
{
    PasteOutcome outcome;
    int row = firstRow;
    int beyond = 0;
    const std::vector<std::string_view> all = lines(text);
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::string_view line = all[index];
        // A header line is passed over without using a channel; a header that includes the number
        // column matches too, since settingCells drops that column.
        if (const auto cells = settingCells(line); cells && isHeaderLine(*cells, ws.table))
            continue;
        if (row > ChannelCount) {
            ++beyond;
            continue;
        }
        auto read = readLine(line, ws);
        if (auto* why = std::get_if<UserMessage>(&read)) {
            outcome.refused.push_back({IdPasteLine, {index + 1, channelNumberText(row), std::move(*why)}});
        } else {
            ws.table.setRow(row, std::get<RowCells>(read));
            ++outcome.pasted;
        }
        outcome.lastRow = row++;
    }
    if (beyond > 0)
        outcome.refused.push_back({IdPasteBeyondLastChannel, {beyond}});
    return outcome;
}

}  // namespace kd72
