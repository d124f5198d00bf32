#include "files/ChannelFileReader.h"

#include <charconv>

#include "app/Workspace.h"
#include "files/IntegerText.h"
#include "files/Utf8.h"

namespace kd72 {

namespace {

constexpr std::size_t ChannelNumberPrefix = 8;  // "CH001 | "

// Reads the value of one header line, given the line's text after its key.
class HeaderValueReader {
public:
    HeaderValueReader(std::string_view value, const OptionModel& options) : value_(value), options_(options) {}

    std::variant<HeaderValue, std::string> operator()(BandList) const
    {
        return HeaderValue(std::string(utf8Prefix(value_, MaxBandTextCharacters)));
    }

    // The index runs up to the first blank; the item's text after it is for people only.
    std::variant<HeaderValue, std::string> operator()(OptionBox box) const
    {
        const std::string_view number = value_.substr(0, value_.find(' '));
        int index = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size())
            return "\"" + std::string(number) + "\" is not an item number.";
        const int count = static_cast<int>(options_.items(box).size());
        if (index < -1 || index >= count)
            return "item number " + integerText(index) + " is outside the list of " + integerText(count) + " items.";
        return HeaderValue(index);
    }

    // Anything but "1" clears the box.
    std::variant<HeaderValue, std::string> operator()(OptionFlag) const
    {
        return HeaderValue(!value_.empty() && value_.front() == '1');
    }

private:
    std::string_view value_;
    const OptionModel& options_;
};

// Splits a channel line by the positions the format puts the separators at.
std::variant<RowCells, std::string> readChannelLine(std::string_view line)
{
    RowCells cells;
    if (line.empty())
        return cells;  // an empty line stands for an empty row
    if (utf8Length(line) <= ChannelNumberPrefix)
        return std::string("the channel line is cut short.");
    std::string_view rest = utf8Skip(line, ChannelNumberPrefix);
    if (rest.front() == ' ')
        return cells;  // no receive frequency: the row stays empty, whatever follows
    rest = utf8DropLast(rest);
    for (int col = ColRxFreq; col < ColumnCount; ++col) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos)
            return "the channel line ends before column " + integerText(col) + ".";
        cells[col] = std::string(utf8DropLast(rest.substr(0, bar)));
        rest = utf8Skip(rest.substr(bar + 1), 1);
    }
    return cells;
}

}  // namespace

std::string languageName(int language)
{
    switch (language) {
    case 1: return "Simplified Chinese";
    case 2: return "English";
    case 3: return "Traditional Chinese";
    default: return "no";  // language 0: none chosen
    }
}

std::variant<int, ChannelFileProblem> channelFileLanguageDigit(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != ChannelFileTitle)
        return ChannelFileProblem{1, "the first line is not \"" + std::string(ChannelFileTitle) +
                                         "\"; this is not a KD72 channel file."};
    if (lines.size() < LanguageLine)
        return ChannelFileProblem{0, "the file ends before its language line; it is cut short."};
    const std::string_view digit = utf8Prefix(utf8Skip(lines[LanguageLine - 1], LanguageKey.size()), 1);
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '3')
        return ChannelFileProblem{LanguageLine, "no display language digit 0 to 3 after \"Language \"."};
    return digit[0] - '0';
}

std::variant<ChannelFileContent, ChannelFileProblem> readChannelFile(const std::vector<std::string>& lines,
                                                                     const Workspace& ws)
{
    const auto language = channelFileLanguageDigit(lines);
    if (const auto* problem = std::get_if<ChannelFileProblem>(&language))
        return *problem;
    if (const int saved = std::get<int>(language); saved != ws.language) {
        const std::string when = saved == 0 ? "while no display language was chosen"
                                            : "under the " + languageName(saved) + " display language";
        return ChannelFileProblem{LanguageLine, "the file was saved " + when +
                                                    "; it opens only under that language (Options > Language)."};
    }
    if (lines.size() < HeaderLineCount)
        return ChannelFileProblem{0, "the file ends at line " + integerText(lines.size()) +
                                         ", inside the header block of " + integerText(HeaderLineCount) +
                                         " lines; it is cut short."};

    ChannelFileContent content;
    for (std::size_t i = 0; i < headerLines.size(); ++i) {
        const HeaderLine& header = headerLines[i];
        const std::string_view value = utf8Skip(lines[header.number - 1], header.key.size());
        auto read = std::visit(HeaderValueReader(value, ws.options), header.target);
        if (auto* reason = std::get_if<std::string>(&read))
            return ChannelFileProblem{header.number,
                                      "(" + std::string(header.key.substr(0, header.key.size() - 1)) + ") " + *reason};
        content.header[i] = std::get<HeaderValue>(read);
    }

    for (std::size_t index = FirstChannelLine - 1; index < lines.size() && content.rows.size() < ChannelCount;
         ++index) {
        auto row = readChannelLine(lines[index]);
        if (auto* reason = std::get_if<std::string>(&row))
            return ChannelFileProblem{static_cast<int>(index + 1), *reason};
        content.rows.push_back(std::get<RowCells>(row));
    }
    return content;
}

}  // namespace kd72
