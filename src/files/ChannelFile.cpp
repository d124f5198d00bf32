// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ChannelFile.h"

#include "base/MessageIds.h"
#include "files/ChannelFileLayout.h"
#include "files/ChannelFileReader.h"
#include "files/ChannelFileWriter.h"
#include "files/FileBytes.h"
#include "files/TextFile.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Channel lines are well under 200 characters; lines after the last
// channel line are not read.
constexpr TextFileLimits ChannelFileLimits{MaxChannelFileBytes, 1024, FirstChannelLine - 1 + ChannelCount};

UserMessage message(const MessageArgument& name, const ChannelFileProblem& problem)
{
    if (problem.line > 0)
        return {IdFileLineProblem, {name, problem.line, problem.reason}};
    return {IdFileProblem, {name, problem.reason}};
}

// Applies a checked header value to its target.
struct HeaderApplier {
    Workspace& ws;
    // The value's alternative must match the target: a string for a band list, an int for an
    // option box, a bool for a flag. This is what HeaderValueReader produces.
    const HeaderValue& value;

    void operator()(BandList list) const { ws.bands.selectEqualOrAppend(list, std::get<std::string>(value)); }
    // The program's own selection: the VFO/MR coupling does not run.
    void operator()(OptionBox box) const { ws.options.programSelect(box, std::get<int>(value)); }
    // Ticking runs the box's rule, so the key frequency extension sets the band select before line 16.
    void operator()(OptionFlag flag) const { ws.options.setChecked(flag, std::get<bool>(value)); }
};

void apply(const ChannelFileContent& content, Workspace& ws)
{
    for (std::size_t i = 0; i < headerLines.size(); ++i)
        std::visit(HeaderApplier{ws, content.header[i]}, headerLines[i].target);
    ws.table.clearChannels();
    for (std::size_t row = 0; row < content.rows.size(); ++row)
        ws.table.setRow(static_cast<int>(row) + 1, content.rows[row]);
}

}  // namespace

std::optional<UserMessage> saveChannelFile(const std::string& path, const Workspace& ws)
{
    return writeTextLines(path, channelFileLines(ws));
}

std::optional<UserMessage> openChannelFile(const std::string& path, Workspace& ws)
{
    std::string bytes;
    // The whole file is read into memory under the MaxChannelFileBytes limit, and only then
    // parsed.
    if (auto error = readChannelFileBytes(path, bytes))
        return error;
    return openChannelFile(path, bytes, ws);
}

std::optional<UserMessage> openChannelFile(const MessageArgument& name, std::string_view bytes, Workspace& ws)
{
    std::vector<std::string> lines;
    // Decoding stops after the last channel line and limits each line to 1024 characters. The
    // whole content is read and checked before apply runs, so on any error `ws` is left untouched.
    if (auto error = decodeTextLines(name, bytes, ChannelFileLimits, lines))
        return error;
    const auto read = readChannelFile(lines, ws);
    if (const auto* problem = std::get_if<ChannelFileProblem>(&read))
        return message(name, *problem);
    apply(std::get<ChannelFileContent>(read), ws);
    return std::nullopt;
}

std::optional<UserMessage> readChannelFileBytes(const std::string& path, std::string& bytes)
{
    return readFileBytes(path, MaxChannelFileBytes, bytes);
}

std::variant<int, UserMessage> channelFileLanguage(const MessageArgument& name, std::string_view bytes)
{
    std::vector<std::string> lines;
    // Only the title and the language line are checked. There is no comparison with the language
    // of `ws`, so this also reports the language of a file saved under another one.
    if (auto error = decodeTextLines(name, bytes, ChannelFileLimits, lines))
        return *error;
    const auto digit = channelFileLanguageDigit(lines);
    if (const auto* problem = std::get_if<ChannelFileProblem>(&digit))
        return message(name, *problem);
    return std::get<int>(digit);
}

}  // namespace kd72
