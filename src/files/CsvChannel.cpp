// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/CsvChannel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/AsciiCase.h"
#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "codec/FrequencyField.h"
#include "files/CsvTones.h"
#include "files/IntegerText.h"
#include "options/BandLists.h"
#include "table/FrequencyCommit.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

using Word = std::string Vocabulary::*;

// How a word of the table is written in a CSV column. The first entry of a
// word is what the export writes; an empty text is what a missing or empty
// field stands for.
struct WordSpelling {
    std::string_view csv;
    Word word;
};

// Ties a CSV column to its table column. The order of `spellings` matters: export takes the first
// spelling whose word equals the cell, and import takes the first one that matches the text.
struct WordColumn {
    CsvColumn csv;
    Column table;
    std::vector<WordSpelling> spellings;
};

// The columns that give the two squelch tones, and where each one's text is kept.
// clang-format off
constexpr std::array<std::pair<CsvColumn, std::string CsvToneFields::*>, 7> ToneColumns{{
    {CsvColumn::Tone,         &CsvToneFields::tone},
    {CsvColumn::RToneFreq,    &CsvToneFields::rToneFreq},
    {CsvColumn::CToneFreq,    &CsvToneFields::cToneFreq},
    {CsvColumn::DtcsCode,     &CsvToneFields::dtcsCode},
    {CsvColumn::DtcsPolarity, &CsvToneFields::dtcsPolarity},
    {CsvColumn::RxDtcsCode,   &CsvToneFields::rxDtcsCode},
    {CsvColumn::CrossMode,    &CsvToneFields::crossMode},
}};
// clang-format on

// clang-format off
const std::vector<WordColumn> WordColumns = {
    {CsvColumn::Mode,  ColBandwidth, {{"FM", &Vocabulary::TextWide}, {"NFM", &Vocabulary::TextNarrow},
                                      {"", &Vocabulary::TextWide}}},
    {CsvColumn::Skip,  ColScanAdd,   {{"", &Vocabulary::TextOn}, {"S", &Vocabulary::TextOff},
                                      {"P", &Vocabulary::TextOn}}},
    {CsvColumn::Power, ColPower,     {{"High", &Vocabulary::TextHigh}, {"Low", &Vocabulary::TextLow},
                                      {"Mid", &Vocabulary::TextHigh}, {"", &Vocabulary::TextHigh}}},
    {CsvColumn::Dtmf,  ColDtmf,      {{"On", &Vocabulary::TextOn}, {"Off", &Vocabulary::TextOff},
                                      {"", &Vocabulary::TextOff}}},
    {CsvColumn::PttId, ColPttId,     {{"On", &Vocabulary::TextOn}, {"Off", &Vocabulary::TextOff},
                                      {"", &Vocabulary::TextOn}}},
    {CsvColumn::Voice, ColVoiceMode, {{"Off", &Vocabulary::TextOff}, {"Comp", &Vocabulary::TextComp},
                                      {"Scrambler", &Vocabulary::TextScrambler}, {"", &Vocabulary::TextOff}}},
};

// Indexed by the step item number through csvStep; index 0 is "5.00", index 4 is "25.00".
constexpr std::array<std::string_view, 5> StepTexts = {"5.00", "6.25", "10.00", "12.50", "25.00"};
// clang-format on

// A transmit frequency further than this from the receive frequency is
// written as itself ("split"): a shift that large is no repeater offset.
constexpr std::int64_t LargestShiftHz = 10'000'000;
// Watts from which a power given in watts counts as high.
constexpr double HighPowerWatts = 2.0;
constexpr double HertzPerMHz = 1e6;
// Beyond any frequency, so that a value read never overflows on the way to hertz.
constexpr double LargestMHz = 1e6;

// Reads MHz and rounds to the nearest hertz with llround: "145.0125" gives 145012500. Unreadable
// text, or a magnitude over LargestMHz, gives nullopt.
std::optional<std::int64_t> hertz(std::string_view megahertz)
{
    const std::optional<double> value = tryReadNumber(megahertz);
    if (!value || std::fabs(*value) > LargestMHz)
        return std::nullopt;
    return std::llround(*value * HertzPerMHz);
}

// "435.012500": MHz with six decimals.
std::string megahertzText(std::int64_t hz)
{
    // Splits the magnitude so that / and % never see a negative value; the sign is put back in
    // front. For example, -600000 gives 0 and 600000, and so "-0.600000".
    const std::int64_t magnitude = std::llabs(hz);
    std::string decimals = integerText(magnitude % 1'000'000);
    // The remainder is padded to six digits: 435012500 leaves 12500, which becomes "012500", so
    // the result is "435.012500".
    decimals.insert(0, 6 - decimals.size(), '0');
    return (hz < 0 ? "-" : "") + integerText(magnitude / 1'000'000) + "." + decimals;
}

// Returns the first spelling whose word equals the cell. For Mode, a TextWide cell therefore
// exports as "FM" and never as "". It returns nullopt when the cell matches no spelling of the
// column.
std::optional<std::string> exportedWord(const WordColumn& column, const std::string& cell, const Vocabulary& words)
{
    for (const WordSpelling& spelling : column.spellings)
        if (cell == words.*spelling.word)
            return std::string(spelling.csv);
    return std::nullopt;
}

// A column the file lacks reads as an empty view, the same as an empty field, so both reach the ""
// spellings and the empty checks below.
std::string_view value(const CsvLineFields& line, CsvColumn column)
{
    const auto& field = line[static_cast<std::size_t>(column)];
    return field ? std::string_view(*field) : std::string_view();
}

using Cell = std::variant<std::string, CsvFieldProblem>;

// Builds the list shown in "not one of" messages: the non-empty spellings joined by ", ". Power
// gives "High, Low, Mid".
std::string spellings(const WordColumn& column)
{
    std::string list;
    for (const WordSpelling& spelling : column.spellings)
        if (!spelling.csv.empty())
            list += (list.empty() ? "" : ", ") + std::string(spelling.csv);
    return list;
}

// Power may also be given in watts, "5.0W" or "0.5 W".
std::optional<std::string> wattsWord(std::string_view text, const Vocabulary& words)
{
    // A trailing 'w' or 'W' is cut before reading: "5.0W" is read as 5.0, which is at least
    // HighPowerWatts, so it gives TextHigh; 0.5 gives TextLow. A negative number is refused.
    if (!text.empty() && asciiLower(text.back()) == 'w')
        text.remove_suffix(1);
    const std::optional<double> watts = tryReadNumber(text);
    if (!watts || *watts < 0)
        return std::nullopt;
    return *watts >= HighPowerWatts ? words.TextHigh : words.TextLow;
}

// Matching ignores ASCII case, so "nfm" is read as NFM. An empty text matches the column's ""
// spelling, which gives the default word. Power then tries watts before failing, and Mode gets its
// own message.
Cell importedWord(const WordColumn& column, std::string_view text, const Vocabulary& words)
{
    for (const WordSpelling& spelling : column.spellings)
        if (equalsIgnoringAsciiCase(spelling.csv, text))
            return words.*spelling.word;
    if (column.csv == CsvColumn::Power) {
        if (auto word = wattsWord(text, words))
            return *word;
        return CsvFieldProblem{column.csv, {IdCsvNotOneOf, {spellings(column) + ", 5.0W, 0.5W"}}};
    }
    if (column.csv == CsvColumn::Mode)
        return CsvFieldProblem{column.csv, {IdCsvNoSuchMode}};
    return CsvFieldProblem{column.csv, {IdCsvNotOneOf, {spellings(column)}}};
}

// A frequency as typed into the table: refused outside the band, otherwise
// committed into it (raster and nine-character form).
Cell bandFrequency(std::string_view text, CsvColumn column, std::string_view bandText)
{
    // Order of checks: empty, then not a number, then outside the band. Only then is the text
    // committed. The band test uses the value as read, before committing moves it onto the raster.
    // Unreadable limits fall back to a default BandLimits.
    if (text.empty())
        return CsvFieldProblem{column, {IdCsvEmpty}};
    const std::optional<double> mhz = tryReadNumber(text);
    if (!mhz)
        return CsvFieldProblem{column, {IdCsvNotNumber}};
    const BandLimits band = readBandLimits(bandText).value_or(BandLimits{});
    if (*mhz < band.lower || *mhz > band.upper)
        return CsvFieldProblem{column, {IdCsvOutsideBand, {std::string(bandText)}}};
    return commitFrequency(text, bandText);
}

// The transmit frequency that Duplex and Offset give for the receive frequency `rx`.
Cell transmitFrequency(const CsvLineFields& line, const std::string& rx, std::string_view bandText)
{
    // Duplex decides the transmit cell. Empty means the same as the receive frequency. "off" means
    // an empty cell (no transmit). "split" means Offset holds the transmit frequency itself. "+"
    // or "-" means Offset is a shift from rx. Any other text is refused.
    const std::string_view duplex = value(line, CsvColumn::Duplex);
    const std::string_view offset = value(line, CsvColumn::Offset);
    if (duplex.empty())
        return rx;
    if (equalsIgnoringAsciiCase(duplex, "off"))
        return std::string();
    if (equalsIgnoringAsciiCase(duplex, "split"))
        return bandFrequency(offset, CsvColumn::Offset, bandText);
    if (duplex != "+" && duplex != "-")
        return CsvFieldProblem{CsvColumn::Duplex, {IdCsvNotOneOf, {"+, -, split, off"}}};

    if (offset.empty())
        return CsvFieldProblem{CsvColumn::Offset, {IdCsvEmpty}};
    const std::optional<std::int64_t> shift = hertz(offset);
    if (!shift)
        return CsvFieldProblem{CsvColumn::Offset, {IdCsvNotNumber}};
    if (*shift < 0)
        return CsvFieldProblem{CsvColumn::Offset, {IdCsvNegativeOffset}};
    // `rx` is the receive frequency already committed, so the shift is applied to it. For example,
    // rx 145.5 MHz with "-" and "0.6" gives 145500000 - 600000 = 144900000, written "144.900000".
    const std::int64_t tx = *hertz(rx) + (duplex == "+" ? *shift : -*shift);
    const std::string txText = megahertzText(tx);
    // The computed frequency goes through the same band check and commit as a typed one. Problems
    // are reported on Offset, and an out-of-band result is reworded to name the computed frequency
    // and the band.
    Cell committed = bandFrequency(txText, CsvColumn::Offset, bandText);
    if (auto* problem = std::get_if<CsvFieldProblem>(&committed))
        if (problem->why.id == IdCsvOutsideBand)
            problem->why = {IdCsvTxOutsideBand, {txText, std::string(bandText)}};
    return committed;
}

// Only columns the file has are copied; the others keep the default of CsvToneFields.
CsvToneFields toneFields(const CsvLineFields& line)
{
    CsvToneFields fields;
    for (const auto& [column, member] : ToneColumns)
        if (const auto& field = line[static_cast<std::size_t>(column)])
            fields.*member = *field;
    return fields;
}

}  // namespace

// Any index outside 0 to 4, such as -1 when nothing is selected, gives an empty TStep.
std::string csvStep(int index)
{
    return index >= 0 && index < static_cast<int>(StepTexts.size()) ? std::string(StepTexts[index]) : std::string();
}

std::variant<std::vector<std::string>, Column> csvChannelFields(int number, const RowCells& row,
                                                                const Vocabulary& words, std::string_view step)
{
    // The receive frequency must be encodable and non-empty. The transmit frequency may be empty,
    // meaning no transmit. Receive is checked first, so it is the column reported when both are
    // bad.
    if (!encodeFrequencyField(row[ColRxFreq]) || row[ColRxFreq].empty())
        return ColRxFreq;
    if (!encodeFrequencyField(row[ColTxFreq]))
        return ColTxFreq;
    // Columns never set below, such as Name, Comment and the call-sign columns, stay empty
    // strings.
    std::vector<std::string> fields(CsvColumnCount);
    const auto set = [&fields](CsvColumn column, std::string text) {
        fields[static_cast<std::size_t>(column)] = std::move(text);
    };

    set(CsvColumn::Location, integerText(number));
    const std::int64_t rx = *hertz(row[ColRxFreq]);
    set(CsvColumn::Frequency, megahertzText(rx));
    set(CsvColumn::Offset, megahertzText(0));
    if (row[ColTxFreq].empty()) {
        set(CsvColumn::Duplex, "off");
    } else if (const std::int64_t tx = *hertz(row[ColTxFreq]); tx != rx) {
        // A difference up to LargestShiftHz is written as a shift: rx 145.5 and tx 144.9 MHz give
        // "-" and "0.600000". A larger one is "split" with the transmit frequency itself: tx 435.0
        // gives Offset "435.000000".
        const bool split = std::llabs(tx - rx) > LargestShiftHz;
        set(CsvColumn::Duplex, split ? "split" : (tx > rx ? "+" : "-"));
        set(CsvColumn::Offset, megahertzText(split ? tx : std::llabs(tx - rx)));
    }

    // A tone cell with no CSV form ends the export with that cell's column.
    const auto tones = csvToneFields({row[ColRxTone], row[ColTxTone]}, words);
    if (const Column* bad = std::get_if<Column>(&tones))
        return *bad;
    for (const auto& [column, member] : ToneColumns)
        set(column, std::get<CsvToneFields>(tones).*member);

    set(CsvColumn::TStep, std::string(step));
    // Word columns are converted in WordColumns order; the first cell with no spelling aborts with
    // its table column.
    for (const WordColumn& column : WordColumns) {
        auto word = exportedWord(column, row[column.table], words);
        if (!word)
            return column.table;
        set(column.csv, std::move(*word));
    }
    return fields;
}

// Steps run in order (receive frequency, transmit, tones, words), and the first problem is
// returned. The transmit step needs the committed receive text. Cells no step sets keep the
// default of RowCells.
std::variant<RowCells, CsvFieldProblem> channelOfCsvLine(const CsvLineFields& line, const Vocabulary& words,
                                                         std::string_view bandText)
{
    RowCells row;
    Cell rx = bandFrequency(value(line, CsvColumn::Frequency), CsvColumn::Frequency, bandText);
    if (auto* problem = std::get_if<CsvFieldProblem>(&rx))
        return std::move(*problem);
    row[ColRxFreq] = std::get<std::string>(rx);

    Cell tx = transmitFrequency(line, row[ColRxFreq], bandText);
    if (auto* problem = std::get_if<CsvFieldProblem>(&tx))
        return std::move(*problem);
    row[ColTxFreq] = std::get<std::string>(tx);

    // Problems from a tone mode, or from the receive or transmit tone, all come back here as one
    // CsvFieldProblem.
    auto tones = toneCells(toneFields(line), words);
    if (auto* problem = std::get_if<CsvFieldProblem>(&tones))
        return std::move(*problem);
    row[ColRxTone] = std::get<ToneCells>(tones).rx;
    row[ColTxTone] = std::get<ToneCells>(tones).tx;

    for (const WordColumn& column : WordColumns) {
        Cell word = importedWord(column, value(line, column.csv), words);
        if (auto* problem = std::get_if<CsvFieldProblem>(&word))
            return std::move(*problem);
        row[column.table] = std::get<std::string>(word);
    }
    return row;
}

}  // namespace kd72
