#include "files/TextFile.h"

#include <algorithm>
#include <string_view>

#include "files/FileBytes.h"
#include "files/Gbk.h"
#include "files/IntegerText.h"
#include "files/Utf8.h"

namespace kd72 {

namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// 1-based number of the line that holds byte `offset`.
std::size_t lineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

}  // namespace

std::optional<std::string> readTextLines(const std::string& path, const TextFileLimits& limits,
                                         std::vector<std::string>& lines)
{
    std::string bytes;
    if (auto error = readFileBytes(path, limits.maxBytes, bytes))
        return error;

    const Recoded decoded = gbkToUtf8(bytes);
    if (!decoded.ok())
        return quoted(path) + ", line " + integerText(lineAt(bytes, decoded.failedAt)) +
               ": bytes that are not code page 936 text; the file is not a text file of this program.";

    std::vector<std::string> result;
    std::string_view rest = decoded.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const std::string lineName = quoted(path) + ", line " + integerText(result.size() + 1);
        if (std::any_of(line.begin(), line.end(), isControl))
            return lineName + ": control characters; the file is not a text file of this program.";
        if (utf8Length(line) > limits.maxLineCharacters)
            return lineName + ": the line is longer than " + integerText(limits.maxLineCharacters) +
                   " characters; the file is not a text file of this program.";
        result.emplace_back(line);
    }
    lines = std::move(result);
    return std::nullopt;
}

std::optional<std::string> writeTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const Recoded encoded = utf8ToGbk(text);
    if (!encoded.ok()) {
        const std::size_t line = lineAt(text, encoded.failedAt);
        return quoted(path) + " was not saved: line " + integerText(line) +
               " holds a character that code page 936 cannot store.";
    }
    return writeFileAtomically(path, encoded.text);
}

}  // namespace kd72
