// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/TextFile.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "base/MessageIds.h"
#include "files/Gbk.h"
#include "files/SafeSave.h"
#include "files/Utf8.h"

namespace kd72 {

namespace {

// 1-based number of the line that holds byte `offset`.
std::size_t lineAt(std::string_view text, std::size_t offset)
{
    // An offset past the end counts every line feed in the text.
    offset = std::min(offset, text.size());
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Bytes of multi-byte UTF-8 characters are all 0x80 or above, so only single-byte controls match;
// the cast keeps signed chars from reading as negative.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

// The UTF-8 text of one line of code page 936, or why it is no line of ours.
std::variant<std::string, UserMessage> decodeLine(std::string_view gbk, std::size_t maxCharacters)
{
    // The control and length tests run on the decoded UTF-8 text, not on the code page 936 bytes.
    Recoded decoded = gbkToUtf8(gbk);
    if (!decoded.ok())
        return UserMessage{IdNotCodePage936};
    if (std::any_of(decoded.text.begin(), decoded.text.end(), isControl))
        return UserMessage{IdControlCharacters};
    // The limit counts characters, so a line of Chinese characters may use more bytes than the
    // limit.
    if (utf8Length(decoded.text) > maxCharacters)
        return UserMessage{IdLineTooLong, {maxCharacters}};
    return std::move(decoded.text);
}

}  // namespace

std::optional<UserMessage> decodeTextLines(const MessageArgument& name, std::string_view bytes,
                                           const TextFileLimits& limits, std::vector<std::string>& lines,
                                           DamagedLines damaged)
{
    // The size is tested before anything is decoded.
    if (bytes.size() > limits.maxBytes)
        return UserMessage{IdFileTooLarge, {name, limits.maxBytes / 1024}};

    // Code page 936 never uses the LF byte inside a character, so the bytes
    // are cut into lines first and a damaged line spoils only itself.
    std::vector<std::string> result;
    std::size_t lineNumber = 0;
    std::string_view rest = bytes;
    // A final LF leaves `rest` empty and ends the loop, so no empty last line is added; two LFs in
    // a row still give an empty line between them.
    while (!rest.empty()) {
        ++lineNumber;
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Only one CR is removed, the one of a CR LF end.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        auto decoded = decodeLine(line, limits.maxLineCharacters);
        if (auto* text = std::get_if<std::string>(&decoded)) {
            // Lines past maxKeptLines are still decoded, so a damaged line there still refuses the
            // file.
            if (result.size() < limits.maxKeptLines)
                result.push_back(std::move(*text));
        } else if (damaged == DamagedLines::RefuseFile) {
            // The line number counts every line read so far, including lines left out or not kept.
            return UserMessage{IdFileLineProblem, {name, lineNumber, std::get<UserMessage>(std::move(decoded))}};
        }
    }
    // `lines` is only replaced on success; a refused file leaves the caller's vector as it was.
    lines = std::move(result);
    return std::nullopt;
}

std::optional<UserMessage> writeTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    auto encoded = encodeTextLines(lines);
    if (const auto* badLine = std::get_if<std::size_t>(&encoded))
        return UserMessage{IdUnencodableLine, {path, *badLine}};
    return writeFileAtomically(path, std::get<std::string>(encoded));
}

std::variant<std::string, std::size_t> encodeTextLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        // Every line ends with CR LF, including the last one.
        text += "\r\n";
    }
    Recoded encoded = utf8ToGbk(text);
    if (!encoded.ok())
        return lineAt(text, encoded.failedAt);
    return std::move(encoded.text);
}

}  // namespace kd72
