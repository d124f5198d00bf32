// SPDX-License-Identifier: GPL-3.0-or-later

// Channel CSV: every channel an import gives can be written to the radio,
// and exporting the imported channels and importing them again gives the
// same channel table.

#include "RoundTrip.h"
#include "base/MessageIds.h"
#include "codec/ChannelRecord.h"
#include "files/ChannelCsv.h"

using namespace kd72;

namespace {

Workspace englishWithBand()
{
    return fuzz::workspaceIn(2, [](Workspace& ws) {
        for (int list = 0; list < BandListCount; ++list)
            ws.bands.selectEqualOrAppend(static_cast<BandList>(list), "400-470MHz");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::asText(data, size);
    for (const bool renumber : {false, true}) {
        Workspace ws = englishWithBand();
        const auto read = readChannelCsv(text, ws, renumber);
        const auto* imported = std::get_if<CsvImport>(&read);
        if (!imported)
            continue;
        for (const ImportedChannel& channel : imported->channels) {
            if (channel.channel < 1 || channel.channel > ChannelCount)
                fuzz::fail("an imported channel number outside the table");
            if (!encodeChannelRecord(channel.cells, ws.words).ok())
                fuzz::fail("an imported channel cannot be written to the radio");
        }
        applyCsvImport(*imported, ws);

        const auto exported = channelCsvText(ws);
        if (!std::holds_alternative<std::string>(exported))
            fuzz::fail("imported channels cannot be exported");
        Workspace again = englishWithBand();
        const auto reread = readChannelCsv(std::get<std::string>(exported), again, false);
        // A list without a usable line exports as its header alone, which holds no channel.
        if (imported->channels.empty()) {
            const auto* refused = std::get_if<UserMessage>(&reread);
            if (!refused || refused->id != IdCsvNoChannels)
                fuzz::fail("an export without channels imports");
            continue;
        }
        const auto* back = std::get_if<CsvImport>(&reread);
        if (!back || !back->unusable.empty())
            fuzz::fail("an export does not import");
        applyCsvImport(*back, again);
        if (fuzz::storedState(again) != fuzz::storedState(ws))
            fuzz::fail("an export imports as other channels");
    }
    return 0;
}
