// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "codec/SettingsRecord.h"
#include "options/OptionModel.h"

namespace kd72 {
namespace {

// The options after File > New, backlight "KEY", keyboard "KEY".
constexpr const char* NewTableRecord = "01C7FF02FF040300F9FFFF0302FFFFFF";

// `record` with its hex digit `position` (counted from 1) replaced.
std::string withDigit(std::string record, std::size_t position, char digit)
{
    // Position 1 is index 0, so digit 18 of the 32-digit record is record[17].
    record[position - 1] = digit;
    return record;
}

// Each test starts from the options that NewTableRecord describes; NewTableOptionsEncode checks
// that encoding them with the prefix "01" gives exactly that record.
class SettingsRecordTest : public ::testing::Test {
protected:
    SettingsRecordTest()
    {
        options.resetForNewTable();
        options.programSelect(OptionBox::Backlight, 1);
        options.programSelect(OptionBox::Keyboard, 2);
    }

    // Decodes into the fixture's options and encodes them again, reusing the record's first two
    // digits as the prefix. A record that survives decoding therefore compares equal: "FFC7..." is
    // written back with "FF" in front, not "01".
    std::string decoded(const std::string& record)
    {
        decodeSettingsRecord(record, options);
        return encodeSettingsRecord(options, record.substr(0, 2));
    }

    // Shared by every step of a test: each decode writes into it, so a case starts from what the
    // case before it left.
    OptionModel options;
};

TEST_F(SettingsRecordTest, NewTableOptionsEncode) { EXPECT_EQ(encodeSettingsRecord(options, "01"), NewTableRecord); }

TEST_F(SettingsRecordTest, RecordsRoundTrip)
{
    for (const char* record :
         {NewTableRecord, "FFC7FF09B100070F4E6FFF0803FFFFFF", "C7C7FF05F5020100D0FFFF0100FFFFFF"}) {
        // Start from other values, so that every option has to be set.
        options.programSelect(OptionBox::Squelch, 5);
        options.setChecked(OptionFlag::KeyLock, true);
        // The round trip holds only if decoding sets every option the encoder reads, so the
        // squelch and key lock set just before cannot leak into the result.
        EXPECT_EQ(decoded(record), record);
    }
}

TEST_F(SettingsRecordTest, DecodesNewTableOptions)
{
    // Every box is on item 0 and two flags are checked, so each box and flag must have been
    // written by the decode to match the fixture.
    OptionModel other;
    for (int box = 0; box < OptionBoxCount; ++box)
        other.programSelect(OptionBox(box), 0);
    other.setChecked(OptionFlag::KeyFreqExtension, true);
    other.setChecked(OptionFlag::KeyLock, true);
    decodeSettingsRecord(NewTableRecord, other);

    for (int box = 0; box < OptionBoxCount; ++box)
        EXPECT_EQ(other.selected(OptionBox(box)), options.selected(OptionBox(box))) << box;
    for (int flag = 0; flag < OptionFlagCount; ++flag)
        EXPECT_EQ(other.checked(OptionFlag(flag)), options.checked(OptionFlag(flag))) << flag;
}

struct OptionByteCase {
    const char* digits;
    bool keyBeep;
    bool powerSave;
    int vfoMr;
    int scanMode;
};

TEST_F(SettingsRecordTest, OptionByte)
{
    // Each case must also encode back to its own two digits, so for these four bytes the two
    // functions undo each other.
    const OptionByteCase cases[] = {
        {"FF", true, true, 1, 1},
        {"B1", false, false, 0, 0},
        {"F5", true, false, 1, 0},
        {"BB", false, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        decodeOptionByte(c.digits, options);
        EXPECT_EQ(options.checked(OptionFlag::KeyBeep), c.keyBeep);
        EXPECT_EQ(options.checked(OptionFlag::PowerSave), c.powerSave);
        EXPECT_EQ(options.selected(OptionBox::VfoMr), c.vfoMr);
        EXPECT_EQ(options.selected(OptionBox::ScanMode), c.scanMode);
        EXPECT_EQ(encodeOptionByte(options), c.digits);
    }
    EXPECT_THROW(decodeOptionByte("FG", options), RecordDecodeError);
    EXPECT_THROW(decodeOptionByte("F", options), RecordDecodeError);
}

// One digit put into NewTableRecord. Position counts from 1, selected is the item expected after
// decoding, and writtenBack is the digit that encoding gives at the same position; the two differ
// when the digit names no item.
struct DigitCase {
    const char* name;
    std::size_t position;
    char digit;
    OptionBox box;
    int selected;
    char writtenBack;
};

TEST_F(SettingsRecordTest, DigitsSelectItems)
{
    // A digit that names no item gives the item of NewTableRecord, not the one the case before
    // left. Step '5' follows step '0' and still selects item 4, written back as '4'. VOX
    // sensitivity '9' follows item 7 and gives item 2, written back as '3', since its digit is one
    // above the item.
    const DigitCase cases[] = {
        {"squelch", 8, '9', OptionBox::Squelch, 9, '9'},
        {"step", 12, '0', OptionBox::Step, 0, '0'},
        {"step names no item", 12, '5', OptionBox::Step, 4, '4'},
        {"step names no item", 12, '9', OptionBox::Step, 4, '4'},
        {"time-out", 14, '7', OptionBox::TimeOut, 7, '7'},
        {"time-out names no item", 14, '8', OptionBox::TimeOut, 3, '3'},
        {"time-out names no item", 14, '9', OptionBox::TimeOut, 3, '3'},
        {"power-off from a hex digit", 16, 'F', OptionBox::Apo, 15, 'F'},
        {"keyboard KEY, backlight 3 unchanged", 18, 'B', OptionBox::Keyboard, 2, '9'},
        {"backlight CONT", 18, '2', OptionBox::Backlight, 2, '2'},
        {"VOX sensitivity 0 selects nothing", 24, '0', OptionBox::VoxSensitivity, -1, '0'},
        {"VOX sensitivity 1", 24, '1', OptionBox::VoxSensitivity, 0, '1'},
        {"VOX sensitivity 8", 24, '8', OptionBox::VoxSensitivity, 7, '8'},
        {"VOX sensitivity above the list", 24, '9', OptionBox::VoxSensitivity, 2, '3'},
        {"VOX sensitivity above the list", 24, 'F', OptionBox::VoxSensitivity, 2, '3'},
        {"VOX delay", 26, '3', OptionBox::VoxDelay, 3, '3'},
        {"VOX delay above the list", 26, '4', OptionBox::VoxDelay, 2, '2'},
        {"VOX delay above the list", 26, 'F', OptionBox::VoxDelay, 2, '2'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.digit);
        const std::string written = decoded(withDigit(NewTableRecord, c.position, c.digit));
        EXPECT_EQ(options.selected(c.box), c.selected);
        ASSERT_EQ(written.size(), 32u);
        EXPECT_EQ(written[c.position - 1], c.writtenBack);
    }
}

TEST_F(SettingsRecordTest, BacklightThreeKeepsTheBox)
{
    options.programSelect(OptionBox::Backlight, 2);
    // Here the backlight starts on item 2, not the record's item. A 'B' at digit 18 leaves that
    // item as it was, while the keyboard still takes item 2.
    decodeSettingsRecord(withDigit(NewTableRecord, 18, 'B'), options);
    EXPECT_EQ(options.selected(OptionBox::Backlight), 2);
    EXPECT_EQ(options.selected(OptionBox::Keyboard), 2);
}

struct KeyDigitsCase {
    char digit17;
    char digit19;
    int band;
    int mrDisplay;
    bool keyLock;
    bool keyFreqExtension;
    bool rxInhibitsVox;
};

// Digit 19 comes after digit 17: clearing the key frequency extension puts
// the band select back on band 1.
TEST_F(SettingsRecordTest, KeyAndBandDigits)
{
    // In these four cases key lock and MR display follow digit 17 alone: 'C' gives false and 0,
    // '7' gives true and 1. Key frequency extension and receive-inhibits-VOX follow digit 19, and
    // the band depends on both digits.
    const KeyDigitsCase cases[] = {
        {'C', '6', 0, 0, false, true, false},
        {'7', '7', 1, 1, true, true, true},
        {'C', 'F', 1, 0, false, false, true},
        {'7', 'E', 1, 1, true, false, false},
    };
    for (const auto& c : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        SCOPED_TRACE((std::string{c.digit17, c.digit19}));
        decodeSettingsRecord(withDigit(withDigit(NewTableRecord, 17, c.digit17), 19, c.digit19), options);
        EXPECT_EQ(options.selected(OptionBox::BandSelect), c.band);
        EXPECT_EQ(options.selected(OptionBox::MrDisplay), c.mrDisplay);
        EXPECT_EQ(options.checked(OptionFlag::KeyLock), c.keyLock);
        EXPECT_EQ(options.checked(OptionFlag::KeyFreqExtension), c.keyFreqExtension);
        EXPECT_EQ(options.checked(OptionFlag::RxInhibitsVox), c.rxInhibitsVox);
    }
}

TEST_F(SettingsRecordTest, UnreadableRecordChangesNothing)
{
    // These options differ from NewTableRecord, so any option a failed decode wrote would show in
    // the encoded record.
    options.programSelect(OptionBox::Squelch, 7);
    options.setChecked(OptionFlag::KeyBeep, false);
    const std::string before = encodeSettingsRecord(options, "01");
    // The bad digit at 20 comes after the squelch digit at 8, so options must stay unchanged even
    // for digits read before the bad one.
    const std::string bad[] = {
        withDigit(NewTableRecord, 8, 'A'),         withDigit(NewTableRecord, 12, 'B'),
        withDigit(NewTableRecord, 14, 'F'),        withDigit(NewTableRecord, 20, 'X'),
        std::string(NewTableRecord).substr(0, 31), "",
    };
    for (const auto& record : bad) {
        SCOPED_TRACE(record);
        EXPECT_THROW(decodeSettingsRecord(record, options), RecordDecodeError);
        EXPECT_EQ(encodeSettingsRecord(options, "01"), before);
    }
}

TEST_F(SettingsRecordTest, BoxWithoutSelectionKeepsTheRecordLength)
{
    options.programSelect(OptionBox::Squelch, -1);
    options.programSelect(OptionBox::Backlight, -1);
    options.programSelect(OptionBox::VoxSensitivity, -1);
    // Compared with NewTableRecord, no squelch item writes '0' at digit 8 instead of '2', and no
    // VOX sensitivity item writes '0' at digit 24 instead of '3'. No backlight item turns digit 18
    // from '9' into '8'.
    const std::string record = encodeSettingsRecord(options, "01");
    EXPECT_EQ(record, "01C7FF00FF040300F8FFFF0002FFFFFF");
}

struct PasswordCase {
    const char* password;
    const char* record;
};

TEST(PasswordRecord, Encodes)
{
    // Each password digit becomes a byte with that digit as its low digit, and lowercase reads
    // like uppercase. Anything that is not exactly six hex digits is replaced by the second
    // argument, so "480713" gives "040800070103".
    const PasswordCase cases[] = {
        {"123456", "010203040506"},
        {"000000", "000000000000"},
        {"ABCDEF", "0A0B0C0D0E0F"},
        {"abcdef", "0A0B0C0D0E0F"},
        // Not six hex digits: the default password goes instead.
        {"12345", "040800070103"},
        {"1234567", "040800070103"},
        {"", "040800070103"},
        {"12345X", "040800070103"},
        {"1234 6", "040800070103"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodePasswordRecord(c.password, "480713"), c.record) << c.password;
    // When the default is not six digits either, the result is empty.
    EXPECT_EQ(encodePasswordRecord("12", "4807"), "");
}

TEST(PasswordRecord, Decodes)
{
    // Decoding keeps the low digit of each of the first six bytes. The high digits of
    // "F1E2D3C4B5A6" are dropped, and bytes after the sixth in the 32-digit record are ignored.
    const PasswordCase cases[] = {
        {"123456", "010203040506"},
        {"480713", "040800070103FFFFFFFFFFFFFFFFFFFF"},
        {"ABCDEF", "0A0B0C0D0E0F"},
        {"123456", "F1E2D3C4B5A6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodePasswordRecord(c.record), c.password) << c.record;
    EXPECT_THROW(decodePasswordRecord("0102030405"), RecordDecodeError);
    EXPECT_THROW(decodePasswordRecord("01020304050G"), RecordDecodeError);
}

}  // namespace
}  // namespace kd72
