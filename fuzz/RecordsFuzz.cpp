// SPDX-License-Identifier: GPL-3.0-or-later

// The decoders of the radio's records: the first byte chooses one, the rest is
// the hex text as a reply would bring it. A decoded record encodes to one that
// stays the same through decoding and encoding again. (The first encoding may
// differ from what the radio sent: a tone of no known kind reads as an empty
// cell, which is written as no tone.)

#include "RoundTrip.h"
#include "codec/BandLimitsRecord.h"
#include "codec/ChannelRecord.h"
#include "codec/RecordDecodeError.h"
#include "codec/SettingsRecord.h"
#include "options/OptionModel.h"

using namespace kd72;

namespace {

void channel(std::string_view record)
{
    const Vocabulary words = Vocabulary::forLanguage(2);
    const EncodedChannel encoded = encodeChannelRecord(decodeChannelRecord(record, words), words);
    if (!encoded.ok())
        return;
    if (encodeChannelRecord(decodeChannelRecord(encoded.record, words), words).record != encoded.record)
        fuzz::fail("a channel record the program wrote reads back as another");
}

void settings(std::string_view record)
{
    OptionModel decoded;
    decodeSettingsRecord(record, decoded);
    const std::string encoded = encodeSettingsRecord(decoded, "01");
    OptionModel again;
    decodeSettingsRecord(encoded, again);
    if (encodeSettingsRecord(again, "01") != encoded)
        fuzz::fail("a settings record the program wrote reads back as another");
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
