#include "base/ExactDecimal.h"

#include <algorithm>
#include <limits>

#include "base/NumberText.h"
#include "base/TextTrim.h"

namespace kd72 {

namespace {

bool isBlank(char c) { return c == ' '; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this say nothing more: the value is no double by then,
// and readNumber has refused it.
constexpr long long ExponentCap = 1'000'000'000'000;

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
    // readNumber has the last word on what is a number (its range included);
    // the digits are then taken from the text itself.
    if (!tryReadNumber(text))
        return std::nullopt;
    const std::string_view s = trimmed(text, isBlank);
    std::size_t at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        negative = s[at++] == '-';

    const std::size_t integerDigits = digitRun(s, at);
    std::string mantissa(s.substr(at, integerDigits));
    at += integerDigits;
    if (at < s.size() && s[at] == '.') {
        const std::size_t fractionDigits = digitRun(s, ++at);
        mantissa += s.substr(at, fractionDigits);
        at += fractionDigits;
    }
    if (mantissa.empty())
        return std::nullopt;

    long long exponent = 0;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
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

    ExactDecimal value;
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return value;  // zero, whatever its sign and exponent
    const std::size_t last = mantissa.find_last_not_of('0');
    value.negative_ = negative;
    value.digits_ = mantissa.substr(first, last - first + 1);
    value.point_ = static_cast<long long>(integerDigits) - static_cast<long long>(first) + exponent;
    return value;
}

ExactDecimal ExactDecimal::readOrThrow(std::string_view text)
{
    if (auto value = read(text))
        return *value;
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
    // Same sign: compare the magnitudes, then turn the order round for negatives.
    std::strong_ordering magnitude = a.point_ <=> b.point_;
    if (magnitude == 0)
        magnitude = a.digits_.compare(b.digits_) <=> 0;
    return a.negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace kd72
