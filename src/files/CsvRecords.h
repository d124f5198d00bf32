// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kd72 {

// Comma-separated text as RFC 4180 describes it: records of fields separated
// by commas, a field quoted when it holds a comma, a quote or a line break.

struct CsvRecord {
    std::size_t line = 0;  // the line the record begins on, counted from 1
    std::vector<std::string> fields;

    bool operator==(const CsvRecord&) const = default;
};

// The text breaks the quoting rules on `line`; what follows cannot be told
// apart into records.
struct CsvSyntaxError {
    std::size_t line = 0;

    bool operator==(const CsvSyntaxError&) const = default;
};

// The records of `text`. A byte-order mark at its start is skipped, lines end
// with LF or CR LF, empty lines are no records, and blanks around an unquoted
// field are not part of it.
std::variant<std::vector<CsvRecord>, CsvSyntaxError> readCsvRecords(std::string_view text);

// One record as a line ended by CR LF; a field is quoted only where it needs to be.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace kd72
