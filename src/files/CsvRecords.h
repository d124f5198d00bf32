// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd72 {

// Comma-separated text as RFC 4180 describes it: records of fields separated
// by commas, a field quoted when it holds a comma, a quote or a line break.

struct CsvRecord {
    std::size_t line = 0;  // the line the record begins on, counted from 1
    std::vector<std::string> fields;

    bool operator==(const CsvRecord&) const = default;
};

// No channel list has more columns than this; a record with more is not
// read on (its fields would only fill the memory).
inline constexpr std::size_t MaxCsvFields = 256;

// The text breaks the quoting rules on `line`, and what follows cannot be
// told apart into records; or the record that begins on `line` has more than
// MaxCsvFields fields.
struct CsvSyntaxError {
    std::size_t line = 0;
    bool tooManyFields = false;

    bool operator==(const CsvSyntaxError&) const = default;
};

// Reads the records of `text` in order and hands each to `onRecord` as soon
// as it is complete, so that only one is held at a time. A byte-order mark
// at its start is skipped, lines end with LF or CR LF, empty lines are no
// records, and blanks around an unquoted field are not part of it. Returns
// nullopt once all are read, or where the text stopped being readable.
std::optional<CsvSyntaxError> readCsvRecords(std::string_view text,
                                             const std::function<void(const CsvRecord&)>& onRecord);

// One record as a line ended by CR LF; a field is quoted only where it needs to be.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace kd72
