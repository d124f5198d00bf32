// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ChannelCsv.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/AsciiCase.h"
#include "base/MessageIds.h"
#include "base/TextTrim.h"
#include "files/CsvChannel.h"
#include "files/CsvRecords.h"
#include "files/Utf8.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// A value longer than this is cut short in a message.
constexpr std::size_t ShownValueCharacters = 40;

// Only spaces and tabs are trimmed from header names and fields; any other whitespace stays part
// of the value.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where each column stands in the file's lines; nullopt for a column it lacks.
using ColumnPlaces = std::array<std::optional<std::size_t>, CsvColumnCount>;

ColumnPlaces columnPlaces(const std::vector<std::string>& header)
{
    // For each known column, the leftmost header field whose trimmed text matches its name,
    // ignoring ASCII case, gives its place. A name repeated in the header uses its first
    // occurrence, and header fields that match no column are ignored.
    ColumnPlaces places;
    for (int column = 0; column < CsvColumnCount; ++column) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (equalsIgnoringAsciiCase(trimmed(header[i], isBlank), CsvColumnNames[column])) {
                places[column] = i;
                break;
            }
        }
    }
    return places;
}

// A field the line is too short for counts as empty.
CsvLineFields lineFields(const CsvRecord& record, const ColumnPlaces& places)
{
    CsvLineFields fields;
    // Columns missing from the header stay nullopt, so they are told apart from columns that are
    // present but empty on this line.
    for (std::size_t column = 0; column < places.size(); ++column) {
        if (!places[column])
            continue;
        const std::size_t at = *places[column];
        fields[column] = at < record.fields.size() ? std::string(trimmed(record.fields[at], isBlank)) : std::string();
    }
    return fields;
}

bool isEmptyLine(const CsvRecord& record)
{
    // A line of nothing but separators and blanks counts as empty, and so does a record with no
    // fields at all.
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimmed(field, isBlank).empty(); });
}

// A value as a message can show it: UTF-8 (other bytes as "?") and not too long.
std::string shownValue(std::string_view text)
{
    std::string shown(text);
    // Only text that is not valid UTF-8 is rewritten: every byte from 0x80 up becomes "?", so the
    // result is plain ASCII.
    if (!isValidUtf8(shown))
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
    // Length is counted in characters, not bytes: a 45-character value shows as its first 40
    // characters followed by "...".
    if (utf8Length(shown) > ShownValueCharacters)
        shown = std::string(utf8Prefix(shown, ShownValueCharacters)) + "...";
    return shown;
}

UserMessage fieldProblem(std::size_t line, const CsvFieldProblem& problem, const CsvLineFields& fields)
{
    // A column missing from the header shows as an empty value.
    const auto& field = fields[static_cast<std::size_t>(problem.column)];
    return {IdCsvLineProblem,
            {line, std::string(csvColumnName(problem.column)), shownValue(field.value_or("")), problem.why}};
}

std::optional<int> channelNumber(std::string_view text)
{
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number from 1 to ChannelCount. "007" gives 7, but "", "0", "+5" and
    // "12a" are all refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || number < 1 || number > ChannelCount)
        return std::nullopt;
    return number;
}

// Reads the data lines once the header is known.
class ImportReader {
public:
    // When the lines are numbered, the Location values are never read, not even to check them.
    ImportReader(const ColumnPlaces& places, const Workspace& ws, bool renumber)
        : places_(places), ws_(ws), numbered_(renumber || !places[static_cast<int>(CsvColumn::Location)])
    {
    }

    void read(const CsvRecord& record)
    {
        if (isEmptyLine(record))
            return;
        // Counts every non-empty data line, whether it is usable or refused.
        ++result_.lines;
        const CsvLineFields fields = lineFields(record, places_);

        std::optional<int> location;
        // The Location is checked before the cells are converted, so a bad number is reported
        // before any cell problem on the same line.
        if (!numbered_) {
            location = channelNumber(fields[static_cast<int>(CsvColumn::Location)].value_or(""));
            if (!location)
                return refuse(fieldProblem(record.line, {CsvColumn::Location, {IdCsvNotChannel}}, fields));
        }
        auto row = channelOfCsvLine(fields, ws_.words, ws_.bandTextInForce());
        if (const auto* problem = std::get_if<CsvFieldProblem>(&row))
            return refuse(fieldProblem(record.line, *problem, fields));

        if (numbered_) {
            // next_ advances only for usable lines, so refused lines leave no gaps in the
            // numbering. Once ChannelCount lines have been used, every later line is refused.
            if (next_ > ChannelCount)
                return refuse({IdCsvLineOnly, {record.line, UserMessage{IdCsvNoChannelLeft}}});
            location = next_++;
        } else if (const auto taken = lineOfChannel_.find(*location); taken != lineOfChannel_.end()) {
            return refuse(fieldProblem(record.line,
                                       {CsvColumn::Location, {IdCsvChannelTaken, {*location, taken->second}}}, fields));
        }
        lineOfChannel_.emplace(*location, record.line);
        result_.channels.push_back({*location, std::get<RowCells>(std::move(row))});
    }

    CsvImport result() &&
    {
        // The note on unlisted lines is added once, at the end. With 130 refused lines, 100 are
        // listed and one more message says 30.
        if (result_.refused > MaxListedLines)
            result_.unusable.push_back({IdCsvMoreUnusable, {result_.refused - MaxListedLines}});
        return std::move(result_);
    }

private:
    void refuse(UserMessage why)
    {
        // Every refusal is counted, but only the first MaxListedLines are kept as messages.
        if (++result_.refused <= MaxListedLines)
            result_.unusable.push_back(std::move(why));
    }

    const ColumnPlaces& places_;
    const Workspace& ws_;
    const bool numbered_;
    int next_ = 1;
    // Maps each channel number to the file line that took it.
    std::map<int, std::size_t> lineOfChannel_;
    CsvImport result_;
};

}  // namespace

std::variant<std::string, UserMessage> channelCsvText(const Workspace& ws)
{
    std::string text = csvLine(std::vector<std::string>(CsvColumnNames.begin(), CsvColumnNames.end()));
    // The step text comes from the Step box's selection and is worked out once for all channels.
    const std::string step = csvStep(ws.options.selected(OptionBox::Step));
    std::vector<UserMessage> refused;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        if (!ws.table.isChannel(channel))
            continue;
        const RowCells row = ws.table.row(channel);
        const auto fields = csvChannelFields(channel, row, ws.words, step);
        if (const Column* bad = std::get_if<Column>(&fields))
            refused.push_back({IdUnwritableChannel, {channel, static_cast<int>(*bad), row[*bad]}});
        else
            text += csvLine(std::get<std::vector<std::string>>(fields));
    }
    if (!refused.empty())
        return UserMessage{IdCannotExportChannels, {messageList(std::move(refused))}};
    return text;
}

std::variant<CsvImport, UserMessage> readChannelCsv(std::string_view text, const Workspace& ws, bool renumber)
{
    // The header line gives the columns; every line after it is read as it
    // comes, so that no more than one is held at a time.
    std::optional<ColumnPlaces> places;
    std::optional<ImportReader> reader;
    std::optional<UserMessage> refused;
    const auto take = [&](const CsvRecord& record) {
        // After the first file-wide refusal, the remaining records are skipped.
        if (refused)
            return;
        if (!places) {
            places = columnPlaces(record.fields);
            // Frequency is the only required column. Without it the file is refused and no data
            // line is read.
            if (!(*places)[static_cast<int>(CsvColumn::Frequency)])
                refused = UserMessage{IdCsvNoColumn, {std::string(csvColumnName(CsvColumn::Frequency))}};
            return;
        }
        if (isEmptyLine(record))
            return;
        // The band is checked only when the first non-empty data line arrives. A file holding just
        // a header reports that it has no channels, even when no band is in force.
        if (!reader) {
            if (!readBandLimits(ws.bandTextInForce())) {
                refused = UserMessage{IdCsvNoBand};
                return;
            }
            reader.emplace(*places, ws, renumber);
        }
        reader->read(record);
    };
    // A syntax error anywhere takes precedence over any refusal found on earlier lines.
    if (const auto syntax = readCsvRecords(text, take)) {
        if (syntax->tooManyFields)
            return UserMessage{IdCsvTooManyColumns, {syntax->line, MaxCsvFields}};
        return UserMessage{IdCsvSyntax, {syntax->line}};
    }
    if (refused)
        return *refused;
    // The text held no record at all, not even a header.
    if (!places)
        return UserMessage{IdCsvNoHeader};
    if (!reader)
        return UserMessage{IdCsvNoChannels};
    // A file whose data lines are all refused still returns an import, with no channels.
    return std::move(*reader).result();
}

std::variant<CsvImport, UserMessage> readChannelCsv(const MessageArgument& name, std::string_view text,
                                                    const Workspace& ws, bool renumber)
{
    auto read = readChannelCsv(text, ws, renumber);
    // Any message is wrapped so that it names the file.
    if (auto* why = std::get_if<UserMessage>(&read))
        return UserMessage{IdFileProblem, {name, std::move(*why)}};
    return read;
}

void applyCsvImport(const CsvImport& imported, Workspace& ws)
{
    // Everything is emptied first, so channels the import does not give end up empty. The
    // Locations are unique, so no row is written twice.
    ws.table.clearChannels();
    for (const ImportedChannel& channel : imported.channels)
        ws.table.setRow(channel.channel, channel.cells);
}

}  // namespace kd72
