// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/BandCheck.h"

#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "model/Workspace.h"

namespace kd72 {

std::vector<OutOfBandFrequency> frequenciesOutsideBand(const Workspace& ws)
{
    std::vector<OutOfBandFrequency> outside;
    // Without readable limits, for example when no band is chosen, the list stays empty.
    const auto band = readBandLimits(ws.bandTextInForce());
    if (!band)
        return outside;
    for (int row = 1; row <= ChannelCount; ++row) {
        if (!ws.table.isChannel(row))
            continue;
        for (const int col : {ColRxFreq, ColTxFreq}) {
            const std::string& text = ws.table.cell(col, row);
            // A text that reads as no number is skipped. The limits themselves count as inside, so
            // with limits 400 and 470, 470 passes and 480 is listed.
            const auto mhz = tryReadNumber(text);
            if (mhz && (*mhz < band->lower || *mhz > band->upper))
                outside.push_back({row, col, text});
        }
    }
    return outside;
}

UserMessage describeOutOfBand(const OutOfBandFrequency& frequency)
{
    // The column picks the receive or transmit message, and the channel number and the text as
    // typed fill it.
    return {frequency.column == ColRxFreq ? IdOutOfBandRx : IdOutOfBandTx, {frequency.channel, frequency.text}};
}

}  // namespace kd72
