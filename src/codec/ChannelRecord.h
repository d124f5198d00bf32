// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "table/ChannelTable.h"

namespace kd72 {

struct Vocabulary;

// 32 "F" digits: an empty channel, as erased memory reads.
inline constexpr std::string_view EmptyChannelRecord = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";

// The outcome of encoding one row: the 32 hex digits of its channel record, or
// the column and text that cannot be encoded.
struct EncodedChannel {
    std::string record;  // 32 hex digits when ok()
    int badColumn = 0;   // 0 when ok()
    std::string badText;

    bool ok() const { return badColumn == 0; }
};

// Columns 1 to 10 of a row as its 16-byte channel record. A frequency or a
// tone the radio cannot hold, or a text other than a word of its column in
// a word column, is the column that cannot be encoded.
EncodedChannel encodeChannelRecord(const RowCells& row, const Vocabulary& words);

// The ten cells of a row from the 32 data digits of its channel record. A record
// beginning "FF" is an empty channel (all cells empty). A tone field of no known
// kind leaves its cell empty. Throws RecordDecodeError unless the record is 32
// hex digits.
RowCells decodeChannelRecord(std::string_view record, const Vocabulary& words);

// Flag nibble A (hex digit 29) of a row: power, bandwidth and DTMF (columns 5,
// 6 and 8), with bit 1 always set.
char encodePowerBandwidthDtmf(const RowCells& row, const Vocabulary& words);
// Flag nibble A into columns 5, 6 and 8. Throws RecordDecodeError for a
// character that is not a hex digit.
void decodePowerBandwidthDtmf(char digit, RowCells& row, const Vocabulary& words);

}  // namespace kd72
