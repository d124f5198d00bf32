// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/SettingsRecord.h"

#include <algorithm>
#include <optional>

#include "codec/HexText.h"
#include "options/OptionModel.h"

namespace kd72 {

namespace {

// Field positions shared by encode and decode: squelch at digit 8, option byte 9-10, step 12,
// time-out 14, APO 15-16, flag nibbles 17-19, VOX sensitivity 24, VOX delay 26.
constexpr std::size_t SettingsLength = 32;
constexpr std::size_t PasswordLength = 6;

// Record digits that name no item select these instead, so that the next
// encode still writes one digit per option.
constexpr int StepItemCount = 5;
// A step digit of 5 to 9 selects item 4.
constexpr int StepDefault = 4;  // "25kHz"
constexpr int TimeOutItemCount = 8;
constexpr int TimeOutDefault = 3;  // three minutes
constexpr int VoxSensitivityItemCount = 8;
constexpr int VoxDelayItemCount = 4;
// Serves both VOX boxes: item 2 for a sensitivity digit above 8 and for a delay digit of 4 or
// more.
constexpr int VoxFallback = 2;  // "3" and "3s"

// A box without a selection is written as its first item.
unsigned selectedIndex(const OptionModel& options, OptionBox box)
{
    // Any negative selection, such as none, becomes item 0.
    return unsigned(std::max(options.selected(box), 0));
}

unsigned bit(bool set, unsigned value) { return set ? value : 0u; }

// Digit `position` (counted from 1) of a record already checked to be hex.
unsigned digitAt(std::string_view record, std::size_t position) { return *hexDigitValue(record[position - 1]); }

// Stricter than the record check: A-F are hex but refused here.
unsigned decimalDigitAt(std::string_view record, std::size_t position)
{
    const char digit = record[position - 1];
    if (digit < '0' || digit > '9')
        throw RecordDecodeError("settings digit is not a decimal digit");
    return unsigned(digit - '0');
}

// A time-out digit of 9 with eight items gives the default item 3.
int itemOrDefault(unsigned digit, int itemCount, int defaultItem)
{
    return int(digit) < itemCount ? int(digit) : defaultItem;
}

// The hidden VOX sensitivity box: digit v is item v - 1, so 0 leaves the box
// without a selection (written back as 0); digits above the list fall back.
int voxSensitivityItem(unsigned digit) { return int(digit) > VoxSensitivityItemCount ? VoxFallback : int(digit) - 1; }

// Each password digit becomes a byte 00-0F: "123456" gives "010203040506". A wrong length or a
// non-hex character gives nullopt.
std::optional<std::string> passwordBytes(std::string_view password)
{
    if (password.size() != PasswordLength || !isHexText(password))
        return std::nullopt;
    std::string bytes;
    for (char c : password)
        bytes.append(hexByte(*hexDigitValue(c)));
    return bytes;
}

}  // namespace

// Two digits of firstChannelHex plus the five constant digits put squelch at digit 8, where
// decodeSettingsRecord reads it; any other length shifts every field.
std::string encodeSettingsRecord(const OptionModel& options, std::string_view firstChannelHex)
{
    const auto ticked = [&](OptionFlag flag) { return options.checked(flag); };
    const auto index = [&](OptionBox box) { return selectedIndex(options, box); };
    // Read raw, not through selectedIndex, so that no selection stays apart from the first item.
    const int voxSensitivity = options.selected(OptionBox::VoxSensitivity);

    std::string record;
    record.reserve(SettingsLength);
    record.append(firstChannelHex).append("C7FF0");
    record += hexDigit(index(OptionBox::Squelch));
    record.append(encodeOptionByte(options));
    record += '0';
    record += hexDigit(index(OptionBox::Step));
    record += '0';
    record += hexDigit(index(OptionBox::TimeOut));
    record.append(hexByte(index(OptionBox::Apo)));
    // Keys nibble: bit 3 set when key lock is not ticked, bit 2 always, bit 1 MR display, bit 0
    // band select; lock ticked, MR display 1, band 0 gives 6.
    record += hexDigit(bit(!ticked(OptionFlag::KeyLock), 8) | 4u | (index(OptionBox::MrDisplay) & 1u) << 1 |
                       (index(OptionBox::BandSelect) & 1u));
    // Panel nibble: keyboard in bits 3-2, backlight in bits 1-0.
    record += hexDigit((index(OptionBox::Keyboard) & 3u) << 2 | (index(OptionBox::Backlight) & 3u));
    // VOX nibble: bit 3 set when frequency extension is not ticked, bits 2-1 always, bit 0 RX
    // inhibits VOX; both ticked gives 7.
    record += hexDigit(bit(!ticked(OptionFlag::KeyFreqExtension), 8) | 6u | bit(ticked(OptionFlag::RxInhibitsVox), 1));
    record.append("FFF0");
    // Item i is written as i + 1 and no selection as 0: item 2 gives '3'.
    record += voxSensitivity < 0 ? '0' : hexDigit(unsigned(voxSensitivity) + 1);
    record += '0';
    record += hexDigit(index(OptionBox::VoxDelay));
    record.append("FFFFFF");
    return record;
}

void decodeSettingsRecord(std::string_view record, OptionModel& options)
{
    if (record.size() != SettingsLength || !isHexText(record))
        throw RecordDecodeError("settings record is not 32 hex digits");

    // Read every digit first: a bad one must leave the options untouched.
    const unsigned squelch = decimalDigitAt(record, 8);
    // Step and time-out must be decimal digits; APO and the nibbles may be any hex digit.
    const unsigned step = decimalDigitAt(record, 12);
    const unsigned timeOut = decimalDigitAt(record, 14);
    // Only the low digit of the APO byte is read.
    const unsigned apo = digitAt(record, 16);
    const unsigned keys = digitAt(record, 17);
    const unsigned panel = digitAt(record, 18);
    const unsigned vox = digitAt(record, 19);
    const unsigned voxSensitivity = digitAt(record, 24);
    const unsigned voxDelay = digitAt(record, 26);

    // The squelch digit is the item number itself.
    options.programSelect(OptionBox::Squelch, int(squelch));
    decodeOptionByte(record.substr(8, 2), options);
    options.programSelect(OptionBox::Step, itemOrDefault(step, StepItemCount, StepDefault));
    options.programSelect(OptionBox::TimeOut, itemOrDefault(timeOut, TimeOutItemCount, TimeOutDefault));
    options.programSelect(OptionBox::Apo, int(apo));

    options.programSelect(OptionBox::BandSelect, int(keys & 1u));
    options.programSelect(OptionBox::MrDisplay, int(keys >> 1 & 1u));
    options.setChecked(OptionFlag::KeyLock, (keys & 8u) == 0);

    // Backlight 3 names no item; the box keeps what it had.
    if ((panel & 3u) != 3u)
        options.programSelect(OptionBox::Backlight, int(panel & 3u));
    options.programSelect(OptionBox::Keyboard, int(panel >> 2));

    options.setChecked(OptionFlag::RxInhibitsVox, (vox & 1u) != 0);
    // Bit 3 clear means frequency extension is ticked, as encode writes it.
    options.setChecked(OptionFlag::KeyFreqExtension, (vox & 8u) == 0);

    // Digit 0 gives -1 (no selection), 3 gives item 2, and 9 falls back to item 2.
    options.programSelect(OptionBox::VoxSensitivity, voxSensitivityItem(voxSensitivity));
    options.programSelect(OptionBox::VoxDelay, itemOrDefault(voxDelay, VoxDelayItemCount, VoxFallback));
}

std::string encodeOptionByte(const OptionModel& options)
{
    // High nibble: 0xB always, plus 4 for key beep, which is bit 0x40 of the byte.
    const unsigned high = 0xBu | bit(options.checked(OptionFlag::KeyBeep), 4);
    // Low nibble: power save 8, VFO/MR 4, scan mode 2, and 1 always; power save on, VFO/MR 1, scan
    // 0 and beep off give "BD".
    const unsigned low = bit(options.checked(OptionFlag::PowerSave), 8) |
                         (selectedIndex(options, OptionBox::VfoMr) & 1u) << 2 |
                         (selectedIndex(options, OptionBox::ScanMode) & 1u) << 1 | 1u;
    return {hexDigit(high), hexDigit(low)};
}

void decodeOptionByte(std::string_view optionByte, OptionModel& options)
{
    if (optionByte.size() != 2 || !isHexText(optionByte))
        throw RecordDecodeError("option byte is not two hex digits");
    // Only bits 0x02, 0x04, 0x08 and 0x40 are read; the constant bits are ignored.
    const unsigned bits = digitAt(optionByte, 1) << 4 | digitAt(optionByte, 2);
    options.programSelect(OptionBox::ScanMode, int(bits >> 1 & 1u));
    options.programSelect(OptionBox::VfoMr, int(bits >> 2 & 1u));
    options.setChecked(OptionFlag::PowerSave, (bits & 0x08u) != 0);
    options.setChecked(OptionFlag::KeyBeep, (bits & 0x40u) != 0);
}

std::string encodePasswordRecord(std::string_view password, std::string_view defaultPassword)
{
    // An unusable password falls back to the default, and an unusable default to an empty string.
    return passwordBytes(password).value_or(passwordBytes(defaultPassword).value_or(std::string()));
}

std::string decodePasswordRecord(std::string_view data)
{
    // Only the first twelve digits are checked; anything after them is ignored.
    if (data.size() < 2 * PasswordLength || !isHexText(data.substr(0, 2 * PasswordLength)))
        throw RecordDecodeError("password record is not six bytes of hex digits");
    std::string password;
    for (std::size_t i = 0; i < PasswordLength; ++i)
        password += data[2 * i + 1];
    return password;
}

}  // namespace kd72
