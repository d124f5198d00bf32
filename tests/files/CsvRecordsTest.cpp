// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <variant>

#include "files/CsvRecords.h"

namespace kd72 {
namespace {

using Records = std::vector<CsvRecord>;

// The records of `text`, or the error that ended the reading.
std::variant<Records, CsvSyntaxError> read(std::string_view text)
{
    Records found;
    if (const auto error = readCsvRecords(text, [&found](const CsvRecord& record) { found.push_back(record); }))
        return *error;
    return found;
}

Records records(std::string_view text)
{
    auto all = read(text);
    if (const auto* error = std::get_if<CsvSyntaxError>(&all)) {
        ADD_FAILURE() << "syntax error on line " << error->line;
        return {};
    }
    return std::get<Records>(all);
}

TEST(CsvRecords, ReadsQuotedFieldsAndKeepsTheLineEachRecordBeginsOn)
{
    const std::string text = "\xEF\xBB\xBF"
                             "Location,Name,Comment\r\n"
                             "1, plain ,\"with, comma\"\r\n"
                             "\r\n"
                             "2,\"say \"\"hi\"\"\",\"two\r\nlines\"\n"
                             "3,,last without line end";
    const Records expected = {
        {1, {"Location", "Name", "Comment"}},
        {2, {"1", "plain", "with, comma"}},
        {4, {"2", "say \"hi\"", "two\r\nlines"}},
        {6, {"3", "", "last without line end"}},
    };
    EXPECT_EQ(records(text), expected);
}

TEST(CsvRecords, BrokenQuotingNamesItsLine)
{
    const std::pair<const char*, std::size_t> cases[] = {
        {"a,b\n1,\"open\n2,3\n", 4},          // never closed: found at the end
        {"a,b\n1,x\"y\n", 2},                 // a quote inside an unquoted field
        {"a,b\n1,\"closed\"junk\n2,3\n", 2},  // text after the closing quote
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(std::get<CsvSyntaxError>(read(text)), CsvSyntaxError{line}) << text;
}

// A line of a million commas is no channel list: it is not read into a
// million fields.
TEST(CsvRecords, RecordWiderThanAnyListEndsTheReading)
{
    const std::string wide = "Frequency\n435\n" + std::string(1'000'000, ',') + "\n436\n";
    EXPECT_EQ(std::get<CsvSyntaxError>(read(wide)), (CsvSyntaxError{3, true}));
    EXPECT_EQ(records(std::string(MaxCsvFields - 1, ',')).at(0).fields.size(), MaxCsvFields);
}

TEST(CsvRecords, QuotesOnlyWhereNeededAndReadsBackWhatItWrote)
{
    const std::vector<std::string> fields = {"435.012500", "", "a,b", "say \"hi\"", "two\nlines", " padded", "TSQL-R"};
    const std::string line = csvLine(fields);
    EXPECT_EQ(line, "435.012500,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",TSQL-R\r\n");
    EXPECT_EQ(records(line + line), (Records{{1, fields}, {3, fields}}));
}

}  // namespace
}  // namespace kd72
