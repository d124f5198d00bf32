// The decoders of the radio's records: the first byte chooses one, the rest is
// the hex text as a reply would bring it. What decodes and encodes again must
// decode to the same.

#include "RoundTrip.h"
#include "codec/BandLimitsRecord.h"
#include "codec/ChannelRecord.h"
#include "codec/RecordDecodeError.h"
#include "codec/SettingsRecord.h"
#include "options/OptionModel.h"

using namespace kd72;

namespace {

std::string optionState(const OptionModel& options)
{
    std::string state;
    for (int box = 0; box < OptionBoxCount; ++box)
        state += std::to_string(options.selected(static_cast<OptionBox>(box))) + ",";
    for (int flag = 0; flag < OptionFlagCount; ++flag)
        state += options.checked(static_cast<OptionFlag>(flag)) ? '1' : '0';
    return state;
}

void channel(std::string_view record)
{
    const Vocabulary words = Vocabulary::forLanguage(2);
    const RowCells row = decodeChannelRecord(record, words);
    const EncodedChannel encoded = encodeChannelRecord(row, words);
    if (encoded.ok() && decodeChannelRecord(encoded.record, words) != row)
        fuzz::fail("a channel record encodes to one that decodes differently");
}

void settings(std::string_view record)
{
    OptionModel decoded;
    decodeSettingsRecord(record, decoded);
    OptionModel again;
    decodeSettingsRecord(encodeSettingsRecord(decoded, "01"), again);
    if (optionState(again) != optionState(decoded))
        fuzz::fail("a settings record encodes to one that decodes differently");
}

void optionByte(std::string_view record)
{
    OptionModel options;
    decodeOptionByte(record, options);
}

void bandLimits(std::string_view record)
{
    for (const std::string& band : decodeBandLimits(record))
        isReportedBand(band);
    bandLimitsPresent(record);
}

void password(std::string_view record) { encodePasswordRecord(decodePasswordRecord(record), "480713"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    void (*const decoders[])(std::string_view) = {channel, settings, optionByte, bandLimits, password};
    try {
        decoders[data[0] % std::size(decoders)](fuzz::asText(data + 1, size - 1));
    } catch (const RecordDecodeError&) {
    }
    return 0;
}
