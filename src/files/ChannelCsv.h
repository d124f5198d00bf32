// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/UserMessage.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Workspace;

// The channel table as a CSV file (see CsvColumns.h), and such a file, also
// one another program wrote, as channels.

// Lists of a few thousand channels with comments stay far below this.
inline constexpr std::size_t MaxCsvBytes = 1024 * 1024;
// Lines that cannot be used are each listed up to this many; the rest are counted.
inline constexpr std::size_t MaxListedLines = 100;

// The header line and one line per channel of `ws`, UTF-8 with CR LF; or a
// message listing the channels that have no CSV form.
std::variant<std::string, UserMessage> channelCsvText(const Workspace& ws);

struct ImportedChannel {
    int channel = 0;  // 1 to ChannelCount
    RowCells cells;

    bool operator==(const ImportedChannel&) const = default;
};

// What a CSV file gives.
struct CsvImport {
    std::vector<ImportedChannel> channels;  // one per usable line, in file order
    // One per other line, its number, the column, the value and why; beyond
    // MaxListedLines, one more that says how many lines are not listed.
    std::vector<UserMessage> unusable;
    std::size_t refused = 0;  // the lines that cannot be used
    std::size_t lines = 0;    // the lines that hold a channel, usable or not
};

// Reads CSV text into channels for `ws`: columns found by their header
// names (only Frequency is required), values converted as typing converts
// them into the band in force and the words of ws. The channels go to their
// Location; with `renumber`, or when there is no Location column, they are
// numbered from 1 in the order of the usable lines. A message when the text
// as a whole is no channel list: not CSV (or wider than any list), no header
// line, no Frequency column, no channel line, or no band in force to check
// frequencies against.
std::variant<CsvImport, UserMessage> readChannelCsv(std::string_view text, const Workspace& ws, bool renumber);
// The same for the text of a file, read beforehand (at most MaxCsvBytes);
// `name` is what the messages call it (its path, or standard input).
std::variant<CsvImport, UserMessage> readChannelCsv(const MessageArgument& name, std::string_view text,
                                                    const Workspace& ws, bool renumber);

// The imported channels become the channel table: every channel the import
// does not give is emptied. The options and the bands stay as they are.
void applyCsvImport(const CsvImport& imported, Workspace& ws);

}  // namespace kd72
