#include "link/RadioRead.h"

#include <exception>

#include "base/MessageIds.h"
#include "codec/BandLimitsRecord.h"
#include "codec/ChannelRecord.h"
#include "codec/SettingsRecord.h"
#include "link/MemoryMap.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

constexpr std::array<BandList, BandListCount> ListOrder = {
    BandList::Band1Rx,
    BandList::Band1Tx,
    BandList::Band2Rx,
    BandList::Band2Tx,
};

// A record the radio sent that the options cannot take (a settings digit
// that is a hex letter, say) ends the read like a bad reply.
void decodeOnModelThread(const ModelThread& onModelThread, const std::function<void()>& step)
{
    try {
        onModelThread(step);
    } catch (const std::exception& error) {
        throw TransferFailure(UserMessage{IdCannotDecodeRecord, {error.what()}});
    }
}

}  // namespace

void applyBandLimits(BandLists& bands, std::string_view record)
{
    const auto texts = decodeBandLimits(record);
    if (texts[0] == UnreportedBandText)
        return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (isReportedBand(texts[i]))
            bands.selectEqualOrAppend(ListOrder[i], texts[i]);
    }
}

void readRadio(BlockExchange& exchange, Workspace& ws, const ModelThread& onModelThread, const ProgressReport& progress)
{
    const std::string limits = exchange.readRecord(readRequest(BandLimitsAddress), TransferStep::BandLimits);
    decodeOnModelThread(onModelThread, [&] { applyBandLimits(ws.bands, limits); });

    for (int channel = 1; channel <= ChannelCount; ++channel) {
        onModelThread([&] { ws.table.clearRow(channel); });
        const std::string record = exchange.readChannel(channel);
        decodeOnModelThread(onModelThread, [&] { ws.table.setRow(channel, decodeChannelRecord(record, ws.words)); });
        progress(channel);
    }

    const std::string settings = exchange.readRecord(readRequest(SettingsAddress), TransferStep::Settings);
    decodeOnModelThread(onModelThread, [&] { decodeSettingsRecord(settings, ws.options); });
    progress(ChannelCount + 1);

    const std::string password = exchange.readRecord(readRequest(PasswordAddress), TransferStep::Password);
    decodeOnModelThread(onModelThread, [&] { ws.options.setPassword(decodePasswordRecord(password)); });
    progress(ProgressMaximum);
}

}  // namespace kd72
