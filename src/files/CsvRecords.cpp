// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/CsvRecords.h"

#include <csv.h>

#include <memory>

namespace kd72 {

namespace {

// The UTF-8 byte-order mark, skipped only at the very start of the text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// What the parser's callbacks fill, with the line numbers the parser does
// not keep: the text is fed one byte at a time, so the line a record begins
// on is known exactly, also when a quoted field spans lines.
struct Reader {
    const std::function<void(const CsvRecord&)>& onRecord;
    CsvRecord current;
    std::size_t line = 1;
    bool inRecord = false;
    // Zero means no record has overflowed. Lines are counted from 1, so 0 never names a line.
    std::size_t tooWideLine = 0;  // the line of a record with too many fields

    // Once a record holds MaxCsvFields fields, any further field is not stored; instead the
    // record's line is noted. readCsvRecords stops as soon as this call returns.
    static void field(void* data, std::size_t size, void* reader)
    {
        auto& self = *static_cast<Reader*>(reader);
        if (self.current.fields.size() == MaxCsvFields)
            self.tooWideLine = self.current.line;
        else
            self.current.fields.emplace_back(static_cast<const char*>(data), size);
    }

    // A record that began with no non-blank byte (inRecord still false) takes the current line. A
    // record marked too wide is not handed on. The state is always reset for the next record.
    static void recordEnd(int, void* reader)
    {
        auto& self = *static_cast<Reader*>(reader);
        if (!self.inRecord)
            self.current.line = self.line;
        if (self.tooWideLine == 0)
            self.onRecord(self.current);
        self.current = {};
        self.inRecord = false;
    }
};

// csv_free releases the parser's own buffers only; the struct itself was made with new, so it is
// deleted as well.
struct ParserDeleter {
    void operator()(csv_parser* parser) const
    {
        csv_free(parser);
        delete parser;
    }
};

}  // namespace

std::optional<CsvSyntaxError> readCsvRecords(std::string_view text,
                                             const std::function<void(const CsvRecord&)>& onRecord)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
    if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0)
        return CsvSyntaxError{1};

    Reader reader{onRecord, {}, 1, false, 0};
    for (const char c : text) {
        // The first byte that is neither a blank nor a line end fixes the record's start line.
        // This happens before the byte is parsed, so a quoted field that spans lines does not move
        // it.
        if (!reader.inRecord && !isBlank(c) && !isLineEnd(c)) {
            reader.inRecord = true;
            reader.current.line = reader.line;
        }
        // With one byte fed, a return other than 1 means libcsv rejected it, and the error is
        // placed on the line being read.
        if (csv_parse(parser.get(), &c, 1, Reader::field, Reader::recordEnd, &reader) != 1)
            return CsvSyntaxError{reader.line};
        if (reader.tooWideLine != 0)
            return CsvSyntaxError{reader.tooWideLine, true};
        // The line count goes up only after the byte is parsed, so a record ended by this '\n' is
        // still on its own line. A lone CR is not counted.
        if (c == '\n')
            ++reader.line;
    }
    // Flushes a last record that has no line end after it.
    if (csv_fini(parser.get(), Reader::field, Reader::recordEnd, &reader) != 0)
        return CsvSyntaxError{reader.line};
    if (reader.tooWideLine != 0)
        return CsvSyntaxError{reader.tooWideLine, true};
    return std::nullopt;
}

std::string csvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        if (i > 0)
            line += ',';
        // A field is quoted when it holds a comma, a quote, CR or LF, or starts or ends with a
        // blank, since reading would strip that blank.
        const bool needsQuotes = field.find_first_of(",\"\r\n") != std::string::npos ||
                                 (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
        if (!needsQuotes) {
            line += field;
            continue;
        }
        const std::size_t at = line.size();
        // csv_write with no buffer returns the size the quoted field needs; the second call writes
        // into the space appended for it. For example, a"b becomes "a""b".
        line.resize(at + csv_write(nullptr, 0, field.data(), field.size()));
        csv_write(line.data() + at, line.size() - at, field.data(), field.size());
    }
    return line + "\r\n";
}

}  // namespace kd72
