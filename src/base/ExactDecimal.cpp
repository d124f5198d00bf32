// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/ExactDecimal.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/NumberText.h"
#include "base/TextTrim.h"

namespace kd72 {

namespace {

bool isBlank(char c) { return c == ' '; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this say nothing more: the value is no double by then,
// and readNumber has refused it.
constexpr long long ExponentCap = 1'000'000'000'000;
// Written out without an exponent, every decimal of fewer digits is within
// the range of a double.
constexpr std::size_t SurelyInRange = 300;

std::size_t digitRun(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::read(std::string_view text)
{
    const std::string_view s = trimmed(text, isBlank);
    std::size_t at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        negative = s[at++] == '-';

    const std::string_view integer = s.substr(at, digitRun(s, at));
    at += integer.size();
    std::string_view fraction;
    if (at < s.size() && s[at] == '.') {
        fraction = s.substr(at + 1, digitRun(s, at + 1));
        at += 1 + fraction.size();
    }
    if (integer.empty() && fraction.empty())
        return std::nullopt;

    long long exponent = 0;
    const bool hasExponent = at < s.size() && (s[at] == 'e' || s[at] == 'E');
    if (hasExponent) {
        ++at;
        bool exponentNegative = false;
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            exponentNegative = s[at++] == '-';
        const std::size_t exponentDigits = digitRun(s, at);
        if (exponentDigits == 0)
            return std::nullopt;
        for (char c : s.substr(at, exponentDigits))
            exponent = std::min(ExponentCap, exponent * 10 + (c - '0'));
        at += exponentDigits;
        if (exponentNegative)
            exponent = -exponent;
    }
    if (at != s.size())
        return std::nullopt;
    // The same texts as readNumber: it has the last word on the range.
    if ((hasExponent || s.size() > SurelyInRange) && !tryReadNumber(text))
        return std::nullopt;

    // The significant digits run from the first to the last that is not
    // zero, across the full stop.
    const std::size_t count = integer.size() + fraction.size();
    const auto digit = [&](std::size_t i) { return i < integer.size() ? integer[i] : fraction[i - integer.size()]; };
    std::size_t first = 0;
    while (first < count && digit(first) == '0')
        ++first;
    ExactDecimal value;
    if (first == count)
        return value;  // zero, whatever its sign and exponent
    std::size_t end = count;
    while (digit(end - 1) == '0')
        --end;
    value.digits_.resize(end - first);
    for (std::size_t i = first; i < end; ++i)
        value.digits_[i - first] = digit(i);
    value.negative_ = negative;
    value.point_ = static_cast<long long>(integer.size()) - static_cast<long long>(first) + exponent;
    return value;
}

ExactDecimal ExactDecimal::readOrThrow(std::string_view text)
{
    if (auto value = read(text))
        return std::move(*value);
    throw ConversionError(text);
}

std::int64_t ExactDecimal::scaledTruncated(int places) const
{
    const long long wholeDigits = point_ + places;
    if (digits_.empty() || wholeDigits <= 0)
        return 0;
    if (wholeDigits > std::numeric_limits<std::int64_t>::digits10)
        return negative_ ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    std::int64_t units = 0;
    for (long long i = 0; i < wholeDigits; ++i)
        units = units * 10 + (i < static_cast<long long>(digits_.size()) ? digits_[i] - '0' : 0);
    return negative_ ? -units : units;
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b)
{
    const auto sign = [](const ExactDecimal& d) { return d.digits_.empty() ? 0 : d.negative_ ? -1 : 1; };
    if (sign(a) != sign(b))
        return sign(a) <=> sign(b);
    if (sign(a) == 0)
        return std::strong_ordering::equal;
    // Same sign: compare the magnitudes, the larger one first for negatives.
    const auto magnitude = [](const ExactDecimal& x, const ExactDecimal& y) {
        return x.point_ != y.point_ ? x.point_ <=> y.point_ : x.digits_ <=> y.digits_;
    };
    return a.negative_ ? magnitude(b, a) : magnitude(a, b);
}

}  // namespace kd72
