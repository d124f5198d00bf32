// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "files/CsvRecords.h"

namespace kd72 {
namespace {

using Records = std::vector<CsvRecord>;

Records records(std::string_view text)
{
    auto read = readCsvRecords(text);
    if (const auto* error = std::get_if<CsvSyntaxError>(&read)) {
        ADD_FAILURE() << "syntax error on line " << error->line;
        return {};
    }
    return std::get<Records>(read);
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
    for (const auto& [text, line] : cases) {
        const auto read = readCsvRecords(text);
        ASSERT_TRUE(std::holds_alternative<CsvSyntaxError>(read)) << text;
        EXPECT_EQ(std::get<CsvSyntaxError>(read).line, line) << text;
    }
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
