// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/ChannelRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "codec/FrequencyField.h"
#include "codec/HexText.h"
#include "codec/RecordDecodeError.h"
#include "codec/ToneField.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

// Eight frequency digits each for receive and transmit, four for each tone, the filler "FFFF",
// then three flag digits and the offset direction.
constexpr std::size_t RecordLength = 32;

// The columns that hold words, each one of its own.
constexpr std::array<Column, 6> WordColumns = {ColPower, ColBandwidth, ColScanAdd, ColDtmf, ColPttId, ColVoiceMode};

// Bits 3-2 of flag nibble B; 0 reads back as off.
struct VoiceModeCode {
    // Pointer to the Vocabulary member that holds this mode's word, so the table works with
    // whatever words are loaded.
    std::string Vocabulary::*word;
    unsigned bits;
};
constexpr std::array<VoiceModeCode, 3> VoiceModes = {{
    {&Vocabulary::TextOff, 3},
    {&Vocabulary::TextScrambler, 2},
    {&Vocabulary::TextComp, 1},
}};

unsigned voiceModePttIdNibble(const RowCells& row, const Vocabulary& words)
{
    const auto mode = std::find_if(VoiceModes.begin(), VoiceModes.end(),
                                   [&](const auto& entry) { return row[ColVoiceMode] == words.*entry.word; });
    const unsigned modeBits = mode == VoiceModes.end() ? 0u : mode->bits;
    // Bits 3-2 carry the mode, bit 1 is always set and bit 0 is PTT ID: scrambler with PTT ID on
    // gives (2 << 2) | 2 | 1 = 0xB. A word matching no mode gives mode bits 0.
    return (modeBits << 2) | 2u | (row[ColPttId] == words.TextOn ? 1u : 0u);
}

unsigned scanAddNibble(const RowCells& row, const Vocabulary& words)
{
    // Only bit 3 matters when read back: "F" reads as off, "7" as on.
    return row[ColScanAdd] == words.TextOff ? 0xFu : 0x7u;
}

// Packed decimal compares like the number it holds, and byte 3 rises with
// the frequency, so the fields compare as plain integers.
std::uint32_t fieldValue(std::string_view field)
{
    std::uint32_t value = 0;
    // A field that does not parse leaves 0; the fields passed in come from encodeFrequencyField as
    // eight hex digits, which fit 32 bits.
    std::from_chars(field.data(), field.data() + field.size(), value, 16);
    return value;
}

// "0" equal, "1" receive below transmit, "2" receive above. With no transmit
// frequency there is nothing to compare: "0".
char offsetDirection(std::string_view rxField, std::string_view txField)
{
    if (txField == EmptyFrequencyField)
        return '0';
    const std::uint32_t rx = fieldValue(rxField);
    const std::uint32_t tx = fieldValue(txField);
    // Receive "43500000" against transmit "43800000" gives '1'.
    return rx == tx ? '0' : (rx < tx ? '1' : '2');
}

// Called only after decodeChannelRecord has checked the record is hex, so the value is present;
// positions count from 1.
unsigned digitAt(std::string_view record, std::size_t position) { return *hexDigitValue(record[position - 1]); }

std::string voiceModeWord(unsigned bits, const Vocabulary& words)
{
    const auto mode =
        std::find_if(VoiceModes.begin(), VoiceModes.end(), [&](const auto& entry) { return entry.bits == bits; });
    // Mode bits 0 name no mode and read back as off.
    if (mode == VoiceModes.end())
        return words.TextOff;
    return words.*mode->word;
}

EncodedChannel written(std::string record) { return {.record = std::move(record), .badColumn = 0, .badText = {}}; }

// The record stays empty and the cell's text is kept for the message to the user.
EncodedChannel refused(const RowCells& row, Column column)
{
    return {.record = {}, .badColumn = column, .badText = row[column]};
}

}  // namespace

EncodedChannel encodeChannelRecord(const RowCells& row, const Vocabulary& words)
{
    const std::optional<std::string> rx = encodeFrequencyField(row[ColRxFreq]);
    if (!rx)
        return refused(row, ColRxFreq);
    // An empty receive cell writes the whole channel as erased, whatever the other cells hold.
    if (*rx == EmptyFrequencyField)
        return written(std::string(EmptyChannelRecord));

    // Checks run as rx, tx, rx tone, tx tone, then the word columns in WordColumns order, so the
    // first failing one is the column reported.
    const std::optional<std::string> tx = encodeFrequencyField(row[ColTxFreq]);
    if (!tx)
        return refused(row, ColTxFreq);
    const std::optional<std::string> rxTone = encodeRxToneField(row[ColRxTone], words);
    if (!rxTone)
        return refused(row, ColRxTone);
    const std::optional<std::string> txTone = encodeTxToneField(row[ColTxTone], words);
    if (!txTone)
        return refused(row, ColTxTone);
    // A word the radio has no bits for is no silent default.
    for (const Column column : WordColumns)
        if (!isColumnWord(column, row[column], words))
            return refused(row, column);

    std::string record;
    record.reserve(RecordLength);
    // Digits 1-28; the four digits after them are the flags and the offset direction.
    record.append(*rx).append(*tx).append(*rxTone).append(*txTone).append("FFFF");
    record += encodePowerBandwidthDtmf(row, words);
    record += hexDigit(voiceModePttIdNibble(row, words));
    record += hexDigit(scanAddNibble(row, words));
    // Digit 32 is worked out from the encoded fields, not taken from a cell.
    record += offsetDirection(*rx, *tx);
    return written(std::move(record));
}

RowCells decodeChannelRecord(std::string_view record, const Vocabulary& words)
{
    // Lowercase hex passes too, since isHexText takes either case.
    if (record.size() != RecordLength || !isHexText(record))
        throw RecordDecodeError("channel record is not 32 hex digits");

    RowCells row{};
    // Erased memory: the other 30 digits are not looked at.
    if (digitAt(record, 1) == 0xF && digitAt(record, 2) == 0xF)
        return row;

    row[ColRxFreq] = decodeFrequencyField(record.substr(0, 8));
    row[ColTxFreq] = decodeFrequencyField(record.substr(8, 8));
    row[ColRxTone] = decodeToneField(record.substr(16, 4), words).value_or(std::string());
    row[ColTxTone] = decodeToneField(record.substr(20, 4), words).value_or(std::string());
    // record[28] is hex digit 29, flag nibble A.
    decodePowerBandwidthDtmf(record[28], row, words);

    // Digit 30, flag nibble B: mode in bits 3-2, PTT ID in bit 0.
    const unsigned nibbleB = digitAt(record, 30);
    row[ColPttId] = (nibbleB & 1u) ? words.TextOn : words.TextOff;
    row[ColVoiceMode] = voiceModeWord(nibbleB >> 2, words);

    // Digit 31: bit 3 set means off. Digit 32, the offset direction, is not read back.
    row[ColScanAdd] = (digitAt(record, 31) & 8u) ? words.TextOff : words.TextOn;
    return row;
}

char encodePowerBandwidthDtmf(const RowCells& row, const Vocabulary& words)
{
    // High power, wide and DTMF on give 8 | 4 | 2 | 0 = 0xE; any text but the exact word counts as
    // the other choice.
    return hexDigit((row[ColPower] == words.TextHigh ? 8u : 0u) | (row[ColBandwidth] == words.TextWide ? 4u : 0u) | 2u |
                    (row[ColDtmf] == words.TextOff ? 1u : 0u));
}

void decodePowerBandwidthDtmf(char digit, RowCells& row, const Vocabulary& words)
{
    // Checked here because the character is taken as given, not from a record already checked to
    // be hex.
    const std::optional<unsigned> nibble = hexDigitValue(digit);
    if (!nibble)
        throw RecordDecodeError("flag digit is not a hex digit");
    row[ColPower] = (*nibble & 8u) ? words.TextHigh : words.TextLow;
    row[ColBandwidth] = (*nibble & 4u) ? words.TextWide : words.TextNarrow;
    // The DTMF bit is inverted: set means off.
    row[ColDtmf] = (*nibble & 1u) ? words.TextOff : words.TextOn;
}

}  // namespace kd72
