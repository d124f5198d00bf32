// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/FrequencyField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "codec/HexText.h"

namespace kd72 {

namespace {

// The last two decimals of a committed frequency and the byte 3 that carries
// them in 62.5 Hz units.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SubKilohertz = {{
    {"00", "00"},
    {"25", "04"},
    {"50", "08"},
    {"75", "0C"},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

}  // namespace

std::optional<std::string> encodeFrequencyField(std::string_view text)
{
    if (text.empty())
        return std::string(EmptyFrequencyField);
    // Exactly three digits, a full stop and five digits, as in "435.01250"; anything else, blanks
    // included, is refused.
    if (text.size() != 9 || text[3] != '.' || !allDigits(text.substr(0, 3)) || !allDigits(text.substr(4)))
        return std::nullopt;

    const std::string_view below1kHz = text.substr(7, 2);
    const auto match = std::find_if(SubKilohertz.begin(), SubKilohertz.end(),
                                    [&](const auto& entry) { return entry.first == below1kHz; });
    // Only 0, 250, 500 or 750 Hz below the kHz can be held; "435.01230" is refused.
    if (match == SubKilohertz.end())
        return std::nullopt;

    std::string field;
    field.reserve(8);
    // "435.01250" becomes "435" + "012" + "08" = "43501208".
    field.append(text.substr(0, 3)).append(text.substr(4, 3)).append(match->second);
    return field;
}

std::string decodeFrequencyField(std::string_view field)
{
    if (field.size() != 8 || field == EmptyFrequencyField)
        return {};
    const std::optional<unsigned> high = hexDigitValue(field[6]);
    const std::optional<unsigned> low = hexDigitValue(field[7]);
    if (!high || !low)
        return {};

    // 62.5 Hz units as 10 Hz digits, the fraction cut off.
    const unsigned tens = (*high * 16 + *low) * 25 / 4;
    std::array<char, 8> digits{};
    // Byte "08" gives 8 * 25 / 4 = 50 and "02" gives 12 (12.5 cut off); the largest, "FF", gives
    // 1593.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), tens).ptr;
    const std::string_view decimals(digits.data(), std::size_t(end - digits.data()));

    std::string text;
    text.append(field.substr(0, 3)).append(".").append(field.substr(3, 3));
    // A value under 10 gets a leading zero, so "00" decodes to "00" and not "0"; a value over 99
    // makes the text longer than nine characters.
    if (decimals.size() < 2)
        text.append("0");
    text.append(decimals);
    return text;
}

}  // namespace kd72
