// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ChannelFileReader.h"

#include <charconv>

#include "base/MessageIds.h"
#include "codec/ChannelRecord.h"
#include "files/Utf8.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

constexpr std::size_t ChannelNumberPrefix = 8;  // "CH001 | "

// Reads the value of one header line, given the line's text after its key.
class HeaderValueReader {
public:
    HeaderValueReader(std::string_view value, const OptionModel& options) : value_(value), options_(options) {}

    std::variant<HeaderValue, UserMessage> operator()(BandList) const
    {
        return HeaderValue(std::string(utf8Prefix(value_, MaxBandTextCharacters)));
    }

    // The index runs up to the first blank; the item's text after it is for people only.
    std::variant<HeaderValue, UserMessage> operator()(OptionBox box) const
    {
        const std::string_view number = value_.substr(0, value_.find(' '));
        int index = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size())
            return UserMessage{IdNotItemNumber, {std::string(number)}};
        const int count = static_cast<int>(options_.items(box).size());
        if (index < -1 || index >= count)
            return UserMessage{IdItemOutsideList, {index, count}};
        return HeaderValue(index);
    }

    // Anything but "1" clears the box.
    std::variant<HeaderValue, UserMessage> operator()(OptionFlag) const
    {
        return HeaderValue(!value_.empty() && value_.front() == '1');
    }

private:
    std::string_view value_;
    const OptionModel& options_;
};

// Splits a channel line by the positions the format puts the separators at.
std::variant<RowCells, UserMessage> readChannelLine(std::string_view line)
{
    RowCells cells;
    if (line.empty())
        return cells;  // an empty line stands for an empty row
    if (utf8Length(line) <= ChannelNumberPrefix)
        return UserMessage{IdChannelLineCutShort};
    std::string_view rest = utf8Skip(line, ChannelNumberPrefix);
    if (rest.front() == ' ')
        return cells;  // no receive frequency: the row stays empty, whatever follows
    rest = utf8DropLast(rest);
    for (int col = ColRxFreq; col < ColumnCount; ++col) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos)
            return UserMessage{IdChannelLineShortOfColumn, {col}};
        cells[col] = std::string(utf8DropLast(rest.substr(0, bar)));
        rest = utf8Skip(rest.substr(bar + 1), 1);
    }
    // A receive cell that reads as empty (a hand-made "X|") leaves the whole
    // row empty, as a blank one does: without a receive frequency the row is
    // no channel, and texts beside it would be hidden cells.
    if (cells[ColRxFreq].empty())
        return RowCells{};
    return cells;
}

}  // namespace

UserMessage languageName(int language)
{
    constexpr MessageId names[] = {IdLanguageSimplifiedChinese, IdLanguageEnglish, IdLanguageTraditionalChinese};
    return {names[language - 1]};
}

std::variant<int, ChannelFileProblem> channelFileLanguageDigit(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != ChannelFileTitle)
        return ChannelFileProblem{1, {IdNotChannelFile, {std::string(ChannelFileTitle)}}};
    if (lines.size() < LanguageLine)
        return ChannelFileProblem{0, {IdNoLanguageLine}};
    const std::string_view digit = utf8Prefix(utf8Skip(lines[LanguageLine - 1], LanguageKey.size()), 1);
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '3')
        return ChannelFileProblem{LanguageLine, {IdNoLanguageDigit}};
    return digit[0] - '0';
}

std::variant<ChannelFileContent, ChannelFileProblem> readChannelFile(const std::vector<std::string>& lines,
                                                                     const Workspace& ws)
{
    const auto language = channelFileLanguageDigit(lines);
    if (const auto* problem = std::get_if<ChannelFileProblem>(&language))
        return *problem;
    if (const int saved = std::get<int>(language); saved != ws.language) {
        return ChannelFileProblem{LanguageLine, saved == 0 ? UserMessage{IdSavedWithoutLanguage}
                                                           : UserMessage{IdSavedUnderLanguage, {languageName(saved)}}};
    }
    if (lines.size() < HeaderLineCount)
        return ChannelFileProblem{0, {IdHeaderCutShort, {lines.size(), HeaderLineCount}}};

    ChannelFileContent content;
    for (std::size_t i = 0; i < headerLines.size(); ++i) {
        const HeaderLine& header = headerLines[i];
        const std::string_view value = utf8Skip(lines[header.number - 1], header.key.size());
        auto read = std::visit(HeaderValueReader(value, ws.options), header.target);
        if (auto* reason = std::get_if<UserMessage>(&read)) {
            const std::string key(header.key.substr(0, header.key.size() - 1));
            return ChannelFileProblem{header.number, {IdHeaderKeyProblem, {key, std::move(*reason)}}};
        }
        content.header[i] = std::get<HeaderValue>(read);
    }

    for (std::size_t index = FirstChannelLine - 1; index < lines.size() && content.rows.size() < ChannelCount;
         ++index) {
        const int line = static_cast<int>(index + 1);
        auto row = readChannelLine(lines[index]);
        if (auto* reason = std::get_if<UserMessage>(&row))
            return ChannelFileProblem{line, *reason};
        // Every cell is one the radio can take: a file error is found here,
        // not halfway through a write.
        if (const EncodedChannel encoded = encodeChannelRecord(std::get<RowCells>(row), ws.words); !encoded.ok())
            return ChannelFileProblem{
                line, {IdCellNotUsable, {encoded.badColumn, ws.table.cell(encoded.badColumn, 0), encoded.badText}}};
        content.rows.push_back(std::get<RowCells>(row));
    }
    return content;
}

}  // namespace kd72
