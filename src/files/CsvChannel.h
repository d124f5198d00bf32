// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/CsvColumns.h"
#include "table/ChannelTable.h"

namespace kd72 {

struct Vocabulary;

// The TStep text of the step item `index` of the options page: "5.00" to
// "25.00" kHz; empty when nothing is selected.
std::string csvStep(int index);

// The fields of channel `number`, in CsvColumnNames order, with `step` as its
// TStep. A cell that has no CSV form (a frequency not in the committed form,
// a text that is not a tone of the tone list or a word of its column) gives
// its column instead.
std::variant<std::vector<std::string>, Column> csvChannelFields(int number, const RowCells& row,
                                                                const Vocabulary& words, std::string_view step);

// The fields of one CSV line by column, without the blanks around them;
// nullopt for a column the file does not have.
using CsvLineFields = std::array<std::optional<std::string>, CsvColumnCount>;

// The channel row a line gives (the channel number aside), every value
// converted as typing converts it: frequencies read as MHz, refused outside
// the band `bandText` and then committed into it; tones as the tone list
// writes them; words in the language of `words`. A column the file lacks, or
// an empty field, takes the value a newly entered channel gets. `bandText`
// must hold readable limits.
std::variant<RowCells, CsvFieldProblem> channelOfCsvLine(const CsvLineFields& line, const Vocabulary& words,
                                                         std::string_view bandText);

}  // namespace kd72
