#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd72 {

// Two uppercase hex digits of a byte.
std::string hexByte(unsigned value);
// The value of one hex digit (either case); nullopt for anything else.
std::optional<unsigned> hexDigitValue(char digit);

}  // namespace kd72
