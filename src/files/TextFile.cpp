#include "files/TextFile.h"

#include <algorithm>
#include <string_view>

#include "files/FileBytes.h"
#include "files/Gbk.h"
#include "files/Utf8.h"
#include "locale/MessageIds.h"

namespace kd72 {

namespace {

// 1-based number of the line that holds byte `offset`.
std::size_t lineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

}  // namespace

std::optional<UserMessage> readTextLines(const std::string& path, const TextFileLimits& limits,
                                         std::vector<std::string>& lines)
{
    std::string bytes;
    if (auto error = readFileBytes(path, limits.maxBytes, bytes))
        return error;

    const Recoded decoded = gbkToUtf8(bytes);
    if (!decoded.ok())
        return UserMessage{IdFileLineProblem, {path, lineAt(bytes, decoded.failedAt), UserMessage{IdNotCodePage936}}};

    std::vector<std::string> result;
    std::string_view rest = decoded.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const auto lineProblem = [&](UserMessage why) {
            return UserMessage{IdFileLineProblem, {path, result.size() + 1, std::move(why)}};
        };
        if (std::any_of(line.begin(), line.end(), isControl))
            return lineProblem({IdControlCharacters});
        if (utf8Length(line) > limits.maxLineCharacters)
            return lineProblem({IdLineTooLong, {limits.maxLineCharacters}});
        result.emplace_back(line);
    }
    lines = std::move(result);
    return std::nullopt;
}

std::optional<UserMessage> writeTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const Recoded encoded = utf8ToGbk(text);
    if (!encoded.ok()) {
        return UserMessage{IdUnencodableLine, {path, lineAt(text, encoded.failedAt)}};
    }
    return writeFileAtomically(path, encoded.text);
}

}  // namespace kd72
