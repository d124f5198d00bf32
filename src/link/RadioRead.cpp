// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/RadioRead.h"

#include <algorithm>
#include <exception>

#include "base/MessageIds.h"
#include "codec/BandLimitsRecord.h"
#include "codec/ChannelRecord.h"
#include "codec/SettingsRecord.h"
#include "link/MemoryMap.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Text i of a decoded band limits record goes to ListOrder[i]: band 1 receive, band 1 transmit,
// band 2 receive, band 2 transmit.
constexpr std::array<BandList, BandListCount> ListOrder = {
    BandList::Band1Rx,
    BandList::Band1Tx,
    BandList::Band2Rx,
    BandList::Band2Tx,
};

// A record the radio sent that the table or the options cannot take (a
// settings digit that is a hex letter, say) ends the read like a bad reply.
template <class Decode>
auto decodeOrFail(Decode decode)
{
    // Only errors derived from std::exception are turned into a TransferFailure, which carries
    // their what() text; a successful decode is passed back unchanged.
    try {
        return decode();
    } catch (const std::exception& error) {
        throw TransferFailure(UserMessage{IdCannotDecodeRecord, {error.what()}});
    }
}

}  // namespace

// A row counts as in use when its receive-frequency cell is not empty.
int RadioReadout::channelsInUse() const
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const RowCells& row) { return !row[ColRxFreq].empty(); }));
}

void applyBandLimits(BandLists& bands, std::string_view record)
{
    const auto texts = decodeBandLimits(record);
    // When the first text says the radio reports no limits, none of the four lists is touched.
    if (texts[0] == UnreportedBandText)
        return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (isReportedBand(texts[i]))
            bands.selectEqualOrAppend(ListOrder[i], texts[i]);
    }
}

// Each record is decoded as soon as it arrives, so a bad one stops the read before any later
// request; progress goes 1 to ChannelCount for the channels, ChannelCount + 1 after the settings
// and ProgressMaximum after the password.
RadioReadout readRadio(BlockExchange& exchange, const Vocabulary& words, const ProgressReport& progress)
{
    RadioReadout readout;
    readout.bandLimits = exchange.readRecord(readRequest(BandLimitsAddress), TransferStep::BandLimits);
    // Decoded only as a test and the result dropped; applyBandLimits decodes the kept digits
    // again.
    decodeOrFail([&] { return decodeBandLimits(readout.bandLimits); });

    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const std::string record = exchange.readChannel(channel);
        readout.rows[static_cast<std::size_t>(channel - 1)] =
            decodeOrFail([&] { return decodeChannelRecord(record, words); });
        progress(channel);
    }

    readout.settings = exchange.readRecord(readRequest(SettingsAddress), TransferStep::Settings);
    // Tried on options of its own; the workspace's change only once the whole read is in.
    decodeOrFail([&] {
        // A fresh OptionModel, so the test decode cannot change the workspace's options.
        OptionModel trial;
        decodeSettingsRecord(readout.settings, trial);
    });
    progress(ChannelCount + 1);

    const std::string password = exchange.readRecord(readRequest(PasswordAddress), TransferStep::Password);
    // The readout keeps the decoded password rather than the raw record.
    readout.password = decodeOrFail([&] { return decodePasswordRecord(password); });
    progress(ProgressMaximum);
    return readout;
}

// No decodeOrFail here: readRadio has already decoded every record once before handing the readout
// over.
void applyReadout(Workspace& ws, const RadioReadout& readout)
{
    applyBandLimits(ws.bands, readout.bandLimits);
    for (int channel = 1; channel <= ChannelCount; ++channel)
        ws.table.setRow(channel, readout.rows[static_cast<std::size_t>(channel - 1)]);
    decodeSettingsRecord(readout.settings, ws.options);
    ws.options.setPassword(readout.password);
}

}  // namespace kd72
