// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "files/CsvTones.h"
#include "support/MessagePrinting.h"
#include "table/Vocabulary.h"

namespace kd72 {
namespace {

// The vocabulary of language 2 is given to every conversion. In it a cell with no tone reads
// "OFF", and "禁用" is foreign, as a test below shows.
const Vocabulary words = Vocabulary::forLanguage(2);

// Defaults fill every column a mode does not use with valid values (88.5, code 023, polarity NN,
// Tone->Tone), so each case names only what its mode reads.
CsvToneFields fields(std::string tone, std::string rTone = "88.5", std::string cTone = "88.5", std::string dtcs = "023",
                     std::string polarity = "NN", std::string rxDtcs = "023", std::string cross = "Tone->Tone")
{
    return {std::move(tone),     std::move(rTone),  std::move(cTone), std::move(dtcs),
            std::move(polarity), std::move(rxDtcs), std::move(cross)};
}

// Receive and transmit tone cells, with the CSV columns the export writes for them and reads back
// from.
struct PairCase {
    ToneCells cells;
    CsvToneFields csv;
};

// Every pair of tone kinds the radio can hold, as the export writes it.
const PairCase pairs[] = {
    {{"OFF", "OFF"}, fields("")},
    {{"OFF", "67.0"}, fields("Tone", "67.0")},
    {{"100.0", "100.0"}, fields("TSQL", "88.5", "100.0")},
    {{"D023N", "D023N"}, fields("DTCS", "88.5", "88.5", "023", "NN")},
    {{"D754I", "D754N"}, fields("DTCS", "88.5", "88.5", "754", "NR")},
    {{"D754N", "D754I"}, fields("DTCS", "88.5", "88.5", "754", "RN")},
    {{"D017I", "D017I"}, fields("DTCS", "88.5", "88.5", "017", "RR")},
    {{"254.1", "OFF"}, fields("TSQL-R", "88.5", "254.1")},
    {{"D031I", "OFF"}, fields("DTCS-R", "88.5", "88.5", "031", "NR")},
    {{"63.0", "254.1"}, fields("Cross", "254.1", "63.0", "023", "NN", "023", "Tone->Tone")},
    {{"D065I", "71.9"}, fields("Cross", "71.9", "88.5", "023", "NR", "065", "Tone->DTCS")},
    {{"71.9", "D065I"}, fields("Cross", "88.5", "71.9", "065", "RN", "023", "DTCS->Tone")},
    {{"OFF", "D116N"}, fields("Cross", "88.5", "88.5", "116", "NN", "023", "DTCS->")},
    {{"D116I", "D245N"}, fields("Cross", "88.5", "88.5", "245", "NR", "116", "DTCS->DTCS")},
};

TEST(CsvTones, EveryPairOfToneKindsGoesOutAndComesBack)
{
    for (const PairCase& c : pairs) {
        const auto out = csvToneFields(c.cells, words);
        ASSERT_TRUE(std::holds_alternative<CsvToneFields>(out)) << c.cells.rx << " " << c.cells.tx;
        EXPECT_EQ(std::get<CsvToneFields>(out), c.csv) << c.cells.rx << " " << c.cells.tx;

        // Reading the exported columns must give back exactly the cells they came from, so every
        // pair makes a full round trip.
        const auto back = toneCells(c.csv, words);
        ASSERT_TRUE(std::holds_alternative<ToneCells>(back)) << c.csv.tone;
        EXPECT_EQ(std::get<ToneCells>(back), c.cells) << c.csv.tone << " " << c.csv.crossMode;
    }
}

TEST(CsvTones, EmptyCellsAreNoToneAndForeignTextsAreNamed)
{
    // Two empty cells export like a channel with no tone: an empty mode with the default columns.
    EXPECT_EQ(std::get<CsvToneFields>(csvToneFields({"", ""}, words)), fields(""));
    // A tone the radio lacks comes back as the column that holds it, not as CSV fields; 62.5 is
    // refused in the receive column.
    EXPECT_EQ(std::get<Column>(csvToneFields({"62.5", "OFF"}, words)), ColRxTone);
    EXPECT_EQ(std::get<Column>(csvToneFields({"OFF", "禁用"}, words)), ColTxTone);
}

TEST(CsvTones, ReadsWhatOtherProgramsWrite)
{
    const std::pair<CsvToneFields, ToneCells> cases[] = {
        // Receive-only forms other programs write as a cross mode.
        {fields("Cross", "88.5", "103.5", "023", "NN", "023", "->Tone"), {"103.5", "OFF"}},
        {fields("Cross", "88.5", "88.5", "023", "NR", "432", "->DTCS"), {"D432I", "OFF"}},
        // Other spellings of the same values.
        {fields("tsql", "88.5", "100"), {"100.0", "100.0"}},
        {fields("Tone", "88.50"), {"OFF", "88.5"}},
        {fields("DTCS", "88.5", "88.5", "23", "rn"), {"D023N", "D023I"}},
        // Columns the mode does not use are not looked at, however odd.
        {fields("Tone", "67.0", "62.5", "999", "XX", "x"), {"OFF", "67.0"}},
    };
    // Other spellings are accepted: "tsql", "100" read as 100.0, "88.50" as 88.5 and "23" as 023.
    // Lower-case "rn" gives transmit D023I and receive D023N.
    for (const auto& [csv, cells] : cases) {
        const auto read = toneCells(csv, words);
        ASSERT_TRUE(std::holds_alternative<ToneCells>(read)) << csv.tone << " " << csv.crossMode;
        EXPECT_EQ(std::get<ToneCells>(read), cells) << csv.tone << " " << csv.crossMode;
    }
}

TEST(CsvTones, ToneTheRadioLacksIsRefusedNotRounded)
{
    const std::pair<CsvToneFields, CsvFieldProblem> cases[] = {
        {fields("Tone", "62.5"), {CsvColumn::RToneFreq, {IdCsvNoSuchCtcss}}},
        {fields("TSQL", "88.5", "88.4"), {CsvColumn::CToneFreq, {IdCsvNoSuchCtcss}}},
        {fields("TSQL", "88.5", ""), {CsvColumn::CToneFreq, {IdCsvEmpty}}},
        {fields("DTCS", "88.5", "88.5", "006"), {CsvColumn::DtcsCode, {IdCsvNoSuchDcs}}},
        {fields("DTCS", "88.5", "88.5", "0023"), {CsvColumn::DtcsCode, {IdCsvNoSuchDcs}}},
        {fields("DTCS", "88.5", "88.5", "023", "NX"), {CsvColumn::DtcsPolarity, {IdCsvNotOneOf, {"NN, NR, RN, RR"}}}},
        {fields("DTCS-R", "88.5", "88.5", "023", "N"), {CsvColumn::DtcsPolarity, {IdCsvNotOneOf, {"NN, NR, RN, RR"}}}},
        {fields("Cross", "88.5", "88.5", "023", "NN", "007", "Tone->DTCS"), {CsvColumn::RxDtcsCode, {IdCsvNoSuchDcs}}},
        {fields("DCS"), {CsvColumn::Tone, {IdCsvNotOneOf, {"Tone, TSQL, DTCS, TSQL-R, DTCS-R, Cross"}}}},
        {fields("Cross", "88.5", "88.5", "023", "NN", "023", "Tone->"),
         {CsvColumn::CrossMode,
          {IdCsvNotOneOf, {"Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->, ->Tone, ->DTCS, DTCS->DTCS"}}}},
    };
    // Each field the mode uses must be a value the radio has. 62.5 and 88.4 are refused, not
    // rounded to a nearby tone, and "0023" is refused though its number matches 023; each problem
    // names its column.
    for (const auto& [csv, problem] : cases) {
        const auto read = toneCells(csv, words);
        ASSERT_TRUE(std::holds_alternative<CsvFieldProblem>(read)) << csv.tone << " " << csv.rToneFreq;
        EXPECT_EQ(std::get<CsvFieldProblem>(read), problem) << csv.tone << " " << csv.crossMode;
    }
}

}  // namespace
}  // namespace kd72
