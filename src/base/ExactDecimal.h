// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

// A decimal number kept exactly as its text wrote it, with no binary
// rounding: "400.0001" is 400.0001, not the double just below it. Used where
// a typed value is cut to a number of decimals, so that a value just above a
// step never lands one step low.
class ExactDecimal {
public:
    // Zero.
    ExactDecimal() = default;

    // Reads the same texts readNumber reads (blanks around, a sign, the full
    // stop as decimal mark, an exponent); nullopt for anything else.
    static std::optional<ExactDecimal> read(std::string_view text);
    // The same, throwing ConversionError for a text that is no number.
    static ExactDecimal readOrThrow(std::string_view text);

    // The value times 10^places with its fraction cut off (towards zero).
    // The result saturates at the int64 limits; callers keep values small.
    std::int64_t scaledTruncated(int places) const;

    friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);
    friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) = default;

private:
    // value = 0.d1 d2 d3 ... × 10^point, d1 not zero; no trailing zeros.
    // Zero has no digits and is never negative.
    bool negative_ = false;
    std::string digits_;
    long long point_ = 0;
};

}  // namespace kd72
