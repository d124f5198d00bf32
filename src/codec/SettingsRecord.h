#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kd72 {

class OptionModel;

// A settings or password record that cannot be read into the options.
class RecordDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 32 hex digits of the settings record, led by the first-channel byte.
std::string encodeSettingsRecord(const OptionModel& options, std::string_view firstChannelHex);

// Sets the option boxes and check boxes from the 32 data digits, as program
// selections (check boxes run their rules). Throws RecordDecodeError when the
// squelch, step or time-out digit is not a decimal digit, before anything changes.
// A step digit 5-9 or time-out digit 8-9 selects that option's default item.
void decodeSettingsRecord(std::string_view record, OptionModel& options);

// Byte 4 of the settings record from key beep, power save, VFO/MR and scan mode.
std::string writexuan(const OptionModel& options);
// Sets those four controls from the two hex digits of byte 4.
void sendchan(std::string_view optionByte, OptionModel& options);

// The 12 hex digits of the password record: "0" before each character of a
// six-character password; any other length writes `defaultPassword`.
std::string encodePasswordRecord(std::string_view password, std::string_view defaultPassword);
// The six characters in the low digits of the first six bytes of `data`.
std::string decodePasswordRecord(std::string_view data);

}  // namespace kd72
