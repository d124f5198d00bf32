// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "files/CsvColumns.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Vocabulary;

// The tone columns of a CSV line. `tone` names how the two squelch tones
// are given: "" none, "Tone" CTCSS on transmit only (rToneFreq), "TSQL" the
// same CTCSS both ways (cToneFreq), "DTCS" the same DCS code both ways
// (DtcsCode), "TSQL-R" and "DTCS-R" on receive only, and "Cross" any other
// pair as `crossMode` says, transmit before the arrow and receive after it.
// DtcsPolarity holds the transmit then the receive polarity, N normal and R
// reversed. Columns a line does not use hold the usual defaults.
struct CsvToneFields {
    std::string tone;
    std::string rToneFreq = "88.5";
    std::string cToneFreq = "88.5";
    std::string dtcsCode = "023";
    std::string dtcsPolarity = "NN";
    std::string rxDtcsCode = "023";
    std::string crossMode = "Tone->Tone";

    bool operator==(const CsvToneFields&) const = default;
};

// The receive and transmit tone cells of a channel (columns 2 and 4).
struct ToneCells {
    std::string rx;
    std::string tx;

    bool operator==(const ToneCells&) const = default;
};

// The tone columns for the cells: each TextOff, empty or a text of the tone
// list. A cell that is none of these gives its column.
std::variant<CsvToneFields, Column> csvToneFields(const ToneCells& cells, const Vocabulary& words);

// The cells for the tone columns, as the tone list writes them (TextOff for
// none). A tone or code the radio lacks is refused, never taken for a
// neighbour; a column the line does not use is not looked at.
std::variant<ToneCells, CsvFieldProblem> toneCells(const CsvToneFields& fields, const Vocabulary& words);

}  // namespace kd72
