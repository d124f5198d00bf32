// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kd72 {

// A text that should have been a number. Raised where the conversion fails and
// shown once by whoever handles the user's command; the state reached stays.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Reads a decimal number with the full stop as decimal mark, whatever the
// system locale. Leading and trailing blanks are allowed; "435." reads as 435.
// Throws ConversionError for anything else.
// Exponent forms such as "4.35E2" are numbers too; "inf" and "nan" are not.
double readNumber(std::string_view text);
// The same reading without the error, for callers that only ask.
std::optional<double> tryReadNumber(std::string_view text);

// Characters `first` to `last` (counted from 1) of `text`; the part of the
// range that lies beyond the text is left out.
std::string_view charactersAt(std::string_view text, std::size_t first, std::size_t last);

// Characters `first` to `last` (counted from 1) of `text` read as a number.
double readNumberAt(std::string_view text, std::size_t first, std::size_t last);

// The shortest decimal text that reads back as `value`: no exponent, no
// trailing zeros, no decimal mark for a whole number.
std::string shortestText(double value);

}  // namespace kd72
