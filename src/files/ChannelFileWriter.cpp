// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ChannelFileWriter.h"

#include <algorithm>

#include "files/ChannelFileLayout.h"
#include "files/Gbk.h"
#include "files/IntegerText.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Visitor for a header line's target: each alternative of the variant gives the text written after
// that line's key. It holds `ws` by reference, so it must not outlive the workspace it was built
// from.
struct HeaderValueText {
    const Workspace& ws;

    std::string operator()(BandList list) const { return ws.bands.text(list); }
    // The item's text is for people only: a character the file cannot store
    // (from a language pack) must not keep the file from being saved.
    std::string operator()(OptionBox box) const
    {
        return integerText(ws.options.selected(box)) + " " + withCodePage936Form(ws.options.selectedText(box));
    }
    // A flag is written as a single digit: "1" when checked, "0" otherwise.
    std::string operator()(OptionFlag flag) const { return ws.options.checked(flag) ? "1" : "0"; }
};

std::string channelLine(const ChannelTable& table, int row)
{
    const std::string& number = table.cell(ColNumber, row);
    // Leading blanks of the number cell are dropped after "CH": " 7" gives "CH7". For an all-blank
    // or empty cell, find_first_not_of gives npos, which min caps at the size, so substr yields ""
    // and the line starts with plain "CH".
    std::string line = "CH" + number.substr(std::min(number.find_first_not_of(' '), number.size()));
    // Every column from ColRxFreq to the last follows, each after " | ", and the line ends with
    // one more separator.
    for (int col = ColRxFreq; col < ColumnCount; ++col)
        line += " | " + table.cell(col, row);
    return line + " | ";
}

}  // namespace

std::vector<std::string> channelFileLines(const Workspace& ws)
{
    // The order of lines is fixed: title, an empty line, the language line, one line per entry of
    // headerLines, two empty lines, then one line for each channel row 1 to ChannelCount.
    std::vector<std::string> lines{std::string(ChannelFileTitle), "",
                                   std::string(LanguageKey) + integerText(ws.language)};
    for (const HeaderLine& header : headerLines)
        lines.push_back(std::string(header.key) + std::visit(HeaderValueText{ws}, header.target));
    lines.insert(lines.end(), {"", ""});
    for (int row = 1; row <= ChannelCount; ++row)
        lines.push_back(channelLine(ws.table, row));
    return lines;
}

}  // namespace kd72
