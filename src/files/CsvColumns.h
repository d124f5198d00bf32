// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "base/UserMessage.h"

namespace kd72 {

// The columns of a channel CSV, in the order the export writes them: the
// layout channel planners, repeater lists and multi-radio programmers
// exchange, then three columns of this radio's own, which other programs
// ignore.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    Dtmf,
    PttId,
    Voice,
};
inline constexpr int CsvColumnCount = 24;

// clang-format off
inline constexpr std::array<std::string_view, CsvColumnCount> CsvColumnNames = {
    "Location", "Name",       "Frequency", "Duplex",    "Offset", "Tone",   "rToneFreq", "cToneFreq",
    "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip",      "Power",
    "Comment",  "URCALL",     "RPT1CALL",  "RPT2CALL",  "DVCODE", "DTMF",   "PTTID",     "Voice",
};
// clang-format on

inline constexpr std::string_view csvColumnName(CsvColumn column) { return CsvColumnNames[static_cast<int>(column)]; }

// Why the value of one column of a line cannot be used.
struct CsvFieldProblem {
    CsvColumn column;
    UserMessage why;

    bool operator==(const CsvFieldProblem&) const = default;
};

}  // namespace kd72
