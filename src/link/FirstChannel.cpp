// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/FirstChannel.h"

#include "base/NumberText.h"
#include "codec/HexText.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// The same "FF" stands for both cases, a band with no channel in it and band limits that could not
// be read, so callers cannot tell the two apart.
inline constexpr std::string_view NoChannel = "FF";

}  // namespace

std::string firstChannelInBand(const ChannelTable& table, std::string_view bandText)
{
    const auto limits = readBandLimits(bandText);
    if (!limits)
        return std::string(NoChannel);
    // Rows are tried from 1 upward, so the lowest-numbered matching channel wins; rows the table
    // does not mark as a channel are never read.
    for (int row = 1; row <= ChannelCount; ++row) {
        if (!table.isChannel(row))
            continue;
        double mhz = 0;
        try {
            mhz = readNumber(table.cell(ColRxFreq, row));
        } catch (const ConversionError&) {
            continue;
        }
        // The range is half-open: with limits 144 and 146, a channel at 145.99 matches and one at
        // 146.0 does not.
        if (limits->lower <= mhz && mhz < limits->upper)
            return hexByte(static_cast<unsigned>(row));
    }
    return std::string(NoChannel);
}

std::string FirstChannelHex(Workspace& ws)
{
    std::string hex = firstChannelInBand(ws.table, ws.bandTextInForce());
    if (hex == NoChannel) {
        // Finding no channel changes ws.options as a side effect, so opening the dialog can alter
        // the workspace even though the result reads as a lookup.
        ws.options.programSelect(OptionBox::VfoMr, VfoItem);
        ws.options.programSelect(OptionBox::MrDisplay, MrFreqItem);
    }
    return hex;
}

}  // namespace kd72
