// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/NumberText.h"

#include <charconv>
#include <cmath>

#include "base/TextTrim.h"

namespace kd72 {

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value"), text_(text)
{
}

namespace {

bool isBlank(char c) { return c == ' '; }

}  // namespace

std::optional<double> tryReadNumber(std::string_view text)
{
    std::string_view digits = trimmed(text, isBlank);
    // from_chars takes a minus sign but no plus sign; a doubled sign stays wrong.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    if (digits.empty())
        return std::nullopt;

    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // "inf" and "nan" are words, not numbers typed into a frequency cell.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double readNumber(std::string_view text)
{
    if (const auto value = tryReadNumber(text))
        return *value;
    throw ConversionError(text);
}

std::string_view charactersAt(std::string_view text, std::size_t first, std::size_t last)
{
    // Like a Pascal Copy: a range beyond the text gives what is there.
    if (first < 1 || last < first || first > text.size())
        return {};
    return text.substr(first - 1, last - first + 1);
}

double readNumberAt(std::string_view text, std::size_t first, std::size_t last)
{
    return readNumber(charactersAt(text, first, last));
}

std::string shortestText(double value)
{
    // The largest finite double takes 309 digits in fixed notation, so the
    // buffer is never too small.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace kd72
