// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "codec/RecordDecodeError.h"

namespace kd72 {

class OptionModel;

// The 32 hex digits of the settings record, led by the two digits of the
// first-channel byte. A box without a selection is written as its first item
// (the VOX sensitivity box as 0, one below its first item).
std::string encodeSettingsRecord(const OptionModel& options, std::string_view firstChannelHex);

// Sets the option boxes and check boxes from the 32 data digits, as program
// selections (check boxes run their rules). Throws RecordDecodeError when the
// record is not 32 hex digits or the squelch, step or time-out digit is not a
// decimal digit, before anything changes. A step digit 5-9 or time-out digit
// 8-9 selects that option's default item.
void decodeSettingsRecord(std::string_view record, OptionModel& options);

// Byte 4 of the settings record from key beep, power save, VFO/MR and scan mode.
std::string encodeOptionByte(const OptionModel& options);
// Sets those four controls from the two hex digits of byte 4; throws
// RecordDecodeError, changing nothing, when they are not two hex digits.
void decodeOptionByte(std::string_view optionByte, OptionModel& options);

// The 12 hex digits of the password record: each character of a password of
// six hex digits as one byte 00 to 0F. Any other password writes
// `defaultPassword` instead; empty when that is not six hex digits either.
std::string encodePasswordRecord(std::string_view password, std::string_view defaultPassword);
// The six characters in the low digits of the first six bytes of `data`.
// Throws RecordDecodeError when those twelve are not hex digits.
std::string decodePasswordRecord(std::string_view data);

}  // namespace kd72
