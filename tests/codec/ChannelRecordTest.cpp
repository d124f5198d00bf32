// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "codec/ChannelRecord.h"
#include "codec/RecordDecodeError.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

// Builds a row in column order; the first cell, before the receive frequency, is left empty.
RowCells cells(std::string rx, std::string rxTone, std::string tx, std::string txTone, std::string power,
               std::string bandwidth, std::string scanAdd, std::string dtmf, std::string pttId, std::string voiceMode)
{
    return {"", rx, rxTone, tx, txTone, power, bandwidth, scanAdd, dtmf, pttId, voiceMode};
}

class ChannelRecordTest : public ::testing::Test {
protected:
    // For these tests to hold, the literal words in newRow and in the cases below, such as "High"
    // and "OFF", must be this vocabulary's words.
    const Vocabulary words = Vocabulary::forLanguage(2);

    // A channel as a new row is completed: both tones off, High, Wide, scan
    // add on, DTMF off, PTT ID on, no voice mode.
    RowCells newRow(const std::string& rx, const std::string& tx) const
    {
        return cells(rx, "OFF", tx, "OFF", "High", "Wide", "ON", "OFF", "ON", "OFF");
    }
};

TEST_F(ChannelRecordTest, NewRowEncodesInEveryLanguage)
{
    // The same row, written in each language's words, must give one and the same record, so the
    // record does not depend on the language.
    for (int language : {1, 2, 3}) {
        const Vocabulary w = Vocabulary::forLanguage(language);
        const RowCells row = cells("462.56250", w.TextOff, "462.56250", w.TextOff, w.TextHigh, w.TextWide, w.TextOn,
                                   w.TextOff, w.TextOn, w.TextOff);
        const EncodedChannel encoded = encodeChannelRecord(row, w);
        // ASSERT ends the test at the first language that fails, before its record is compared.
        ASSERT_TRUE(encoded.ok()) << language;
        EXPECT_EQ(encoded.record, "4625620846256208FF00FF00FFFFFF70") << language;
    }
}

struct EncodeCase {
    const char* name;
    RowCells row;
    const char* record;
};

TEST_F(ChannelRecordTest, EncodesFlagsAndOffsetDirection)
{
    // Each case changes flags or the transmit frequency relative to a new row; the second and
    // third cases differ only in whether transmit lies below or just above receive.
    const EncodeCase cases[] = {
        {"low narrow DTMF comp, transmit above",
         cells("462.56250", "67.0", "467.56250", "D023I", "Low", "Narrow", "OFF", "ON", "OFF", "Comp"),
         "4625620846756208028202E3FFFF26F1"},
        {"transmit below receive", newRow("462.56250", "457.56250"), "4625620845756208FF00FF00FFFFFF72"},
        {"transmit differs only below 1 kHz", newRow("462.56250", "462.56275"), "462562084625620CFF00FF00FFFFFF71"},
        {"scrambler, PTT ID off",
         cells("435.00000", "OFF", "435.00000", "OFF", "High", "Wide", "ON", "OFF", "OFF", "scrambler"),
         "4350000043500000FF00FF00FFFFFA70"},
        {"empty transmit cell", newRow("435.00000", ""), "43500000FFFFFFFFFF00FF00FFFFFF70"},
        {"empty tone cells are off",
         cells("435.00000", "", "435.00000", " ", "Low", "Narrow", "OFF", "ON", "ON", "OFF"),
         "4350000043500000FF00FF00FFFF2FF0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EncodedChannel encoded = encodeChannelRecord(c.row, words);
        // badText shows which cell was refused when a case fails.
        ASSERT_TRUE(encoded.ok()) << encoded.badText;
        EXPECT_EQ(encoded.record, c.record);
    }
}

TEST_F(ChannelRecordTest, EmptyReceiveCellIsAnEmptyRecordWhateverElseItHolds)
{
    // The tone and transmit cells here are not valid, yet the empty receive cell alone decides the
    // result.
    const RowCells row = cells("", "bad tone", "bad freq", "67.0", "High", "Wide", "ON", "OFF", "ON", "OFF");
    const EncodedChannel encoded = encodeChannelRecord(row, words);
    ASSERT_TRUE(encoded.ok());
    // EmptyChannelRecord comes back with ok() true, not as an error.
    EXPECT_EQ(encoded.record, EmptyChannelRecord);
}

struct BadCellCase {
    RowCells row;
    int column;
    const char* text;
};

// Each case has exactly one cell the encoder cannot take, and the encoder must name its column and
// its exact text.
TEST_F(ChannelRecordTest, ReportsTheCellThatCannotBeEncoded)
{
    // clang-format off
    const BadCellCase cases[] = {
        {newRow("462.5625", "462.56250"), ColRxFreq, "462.5625"},
        {newRow("462.56250", "462.56212"), ColTxFreq, "462.56212"},
        {cells("462.56250", "67",  "462.56250", "OFF",  "High",     "Wide",   "ON", "OFF",  "ON",   "OFF"),  ColRxTone,    "67"},
        {cells("462.56250", "OFF", "462.56250", "禁用", "High",     "Wide",   "ON", "OFF",  "ON",   "OFF"),  ColTxTone,    "禁用"},
        // A word the column does not hold has no bits of its own: no silent default.
        {cells("462.56250", "OFF", "462.56250", "OFF",  "巨大功率", "Wide",   "ON", "OFF",  "ON",   "OFF"),  ColPower,     "巨大功率"},
        {cells("462.56250", "OFF", "462.56250", "OFF",  "High",     "宽宽带", "ON", "OFF",  "ON",   "OFF"),  ColBandwidth, "宽宽带"},
        {cells("462.56250", "OFF", "462.56250", "OFF",  "High",     "Wide",   "",   "OFF",  "ON",   "OFF"),  ColScanAdd,   ""},
        {cells("462.56250", "OFF", "462.56250", "OFF",  "High",     "Wide",   "ON", "启用", "ON",   "OFF"),  ColDtmf,      "启用"},
        {cells("462.56250", "OFF", "462.56250", "OFF",  "High",     "Wide",   "ON", "OFF",  "High", "OFF"),  ColPttId,     "High"},
        {cells("462.56250", "OFF", "462.56250", "OFF",  "High",     "Wide",   "ON", "OFF",  "ON",   "Echo"), ColVoiceMode, "Echo"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Examples: "462.5625" has four decimals instead of five; "67" is refused where "67.0" is
        // taken; an empty scan add cell is refused, although empty tone cells mean off; "High" is
        // a power word, not a PTT ID word.
        const EncodedChannel encoded = encodeChannelRecord(c.row, words);
        EXPECT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.badColumn, c.column);
        EXPECT_EQ(encoded.badText, c.text);
        // A refused row yields an empty record, so no part of a record is kept.
        EXPECT_TRUE(encoded.record.empty());
    }
}

struct DecodeCase {
    const char* record;
    RowCells row;
};

TEST_F(ChannelRecordTest, DecodesRecordsIntoCells)
{
    // An all-empty row is what the records that hold no channel decode to.
    const RowCells empty{};
    // The second record has its flag and tone fields filled, yet it decodes to the same all-empty
    // row as the fully erased third one.
    const DecodeCase cases[] = {
        {"4625620846256208FF00FF00FFFFFF70", newRow("462.56250", "462.56250")},
        {"FF25620846256208028202E3FFFF26F1", empty},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", empty},
        {"4625620846756208028202E3FFFF26F1",
         cells("462.56250", "67.0", "467.56250", "D023I", "Low", "Narrow", "OFF", "ON", "OFF", "Comp")},
        // Nibble B of C or 0: no voice mode, PTT ID off.
        {"4350000043500000FF00FF00FFFFFC70",
         cells("435.00000", "OFF", "435.00000", "OFF", "High", "Wide", "ON", "OFF", "OFF", "OFF")},
        {"4350000043500000FF00FF00FFFFF070",
         cells("435.00000", "OFF", "435.00000", "OFF", "High", "Wide", "ON", "OFF", "OFF", "OFF")},
        {"4350000043500000FF00FF00FFFF0B80",
         cells("435.00000", "OFF", "435.00000", "OFF", "Low", "Narrow", "OFF", "ON", "ON", "scrambler")},
        // An erased transmit field is an empty cell; an unknown tone kind leaves its cell empty.
        {"43500000FFFFFFFF0590FF00FFFFFF70",
         cells("435.00000", "", "", "OFF", "High", "Wide", "ON", "OFF", "ON", "OFF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // Rows are compared whole, so an unexpected text in any column fails the case.
        EXPECT_EQ(decodeChannelRecord(c.record, words), c.row);
    }
}

struct NibbleACase {
    // One hex digit of the record, the three cells decodePowerBandwidthDtmf gives for it, and the
    // digit encodePowerBandwidthDtmf writes back.
    char digit;
    const char* power;
    const char* bandwidth;
    const char* dtmf;
    char written;  // bit 1 is always set
};

TEST_F(ChannelRecordTest, FlagNibbleASetsPowerBandwidthAndDtmf)
{
    // clang-format off
    const NibbleACase cases[] = {
        {'F', "High", "Wide", "OFF", 'F'},
        {'0', "Low", "Narrow", "ON", '2'},
        {'8', "High", "Narrow", "ON", 'A'},
        {'5', "Low", "Wide", "OFF", '7'},
        {'b', "High", "Narrow", "OFF", 'B'},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Starting from a full row lets the test see that the decoder changes only its three
        // columns.
        RowCells row = newRow("435.00000", "435.00000");
        decodePowerBandwidthDtmf(c.digit, row, words);
        EXPECT_EQ(row[ColPower], c.power) << c.digit;
        EXPECT_EQ(row[ColBandwidth], c.bandwidth) << c.digit;
        EXPECT_EQ(row[ColDtmf], c.dtmf) << c.digit;
        EXPECT_EQ(row[ColScanAdd], "ON") << "other columns stay";
        // The written digit differs from the one read only where the read digit had bit 1 clear,
        // as with '0', '8' and '5'; a lowercase 'b' is read and written back as 'B'.
        EXPECT_EQ(encodePowerBandwidthDtmf(row, words), c.written) << c.digit;
    }
    RowCells row{};
    // A digit that is not hexadecimal is a decode error, not a default.
    EXPECT_THROW(decodePowerBandwidthDtmf('G', row, words), RecordDecodeError);
}

TEST_F(ChannelRecordTest, MalformedRecordsAreDecodeErrors)
{
    // A record must be exactly 32 hex digits, so an empty record, 31 or 33 digits, a non-hex digit
    // and a trailing space are all refused.
    for (const char* record : {"", "4625620846256208FF00FF00FFFFFF7", "4625620846256208FF00FF00FFFFFF700",
                               "4625620846256208FF00FF00FFFFFF7G", "FF25620846256208FF00FF00FFFFFF7 "})
        EXPECT_THROW(decodeChannelRecord(record, words), RecordDecodeError) << record;
}

struct RoundTripCase {
    const char* read;
    const char* written;
};

// A record read from the radio comes back except for what the encoder always
// rewrites: digits 25-28, the always-set flag bits, the tone type low nibbles,
// the offset direction, and a voice mode of 0 (read as off, written as 3).
TEST_F(ChannelRecordTest, DecodeThenEncodeGivesBackTheRecord)
{
    const RoundTripCase cases[] = {
        {"4625620846256208FF00FF00FFFFFF70", "4625620846256208FF00FF00FFFFFF70"},
        {"46256208462600040282338100009D02", "462562084626000402823381FFFFBF71"},
        {"435000004350000002C06BE0FFFF5980", "435000004350000002C46BE3FFFF7BF0"},
        {"46256208FFFFFFFF0E82FF00FFFFFF72", "46256208FFFFFFFF0E82FF00FFFFFF70"},
        {"4700000040000000FF00FF00FFFFFF70", "4700000040000000FF00FF00FFFFFF72"},
        {"470000004000000C0000FFFF12340070", "470000004000000CFF00FF00FFFF2E72"},
        {"4700000047000000348200C3FFFFFF70", "4700000047000000FF00FF00FFFFFF70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        // Decoding and re-encoding must succeed in every case, so each record read here is one the
        // encoder can write back.
        const EncodedChannel encoded = encodeChannelRecord(decodeChannelRecord(c.read, words), words);
        ASSERT_TRUE(encoded.ok()) << encoded.badText;
        EXPECT_EQ(encoded.record, c.written);
    }
}

// A byte 3 the encoder never writes reads as decimals off the raster, which
// cannot be written back until the cell is committed again.
TEST_F(ChannelRecordTest, OffRasterFrequencyReadBackIsRefused)
{
    // The receive field decodes to five decimals that the encoder will not take back.
    const RowCells row = decodeChannelRecord("4625620246256208FF00FF00FFFFFF70", words);
    EXPECT_EQ(row[ColRxFreq], "462.56212");
    const EncodedChannel encoded = encodeChannelRecord(row, words);
    // The refusal names the receive column and the decoded text, as it would for any other bad
    // cell.
    EXPECT_EQ(encoded.badColumn, ColRxFreq);
    EXPECT_EQ(encoded.badText, "462.56212");
}

}  // namespace
}  // namespace kd72
