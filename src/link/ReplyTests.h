// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kd72 {

// Whole replies, compared character for character.
inline constexpr std::string_view AcknowledgeReply = "060006";
inline constexpr std::string_view BusyReply = "090009";
inline constexpr std::string_view IdentificationReply = "06066D657276696B0E";

// (a) of the data reply test: the reply is of the data kind.
bool isDataKind(std::string_view reply);

// (b), made strict: the reply is exactly one frame of the length its count byte
// gives, for the address that `request` asked for, with a matching check byte.
// Two frames run together (a late reply followed by the right one) or a
// truncated frame fail here, so they are repeated instead of decoded.
bool isSoundDataReply(std::string_view reply, std::string_view request);

// The digits between the address and the check byte.
std::string_view dataDigits(std::string_view reply);

// Whether `reply` holds a complete frame: the length its count byte gives.
bool isCompleteFrame(std::string_view reply);
// The bytes a started frame still lacks; 0 when complete or its count byte
// has not arrived yet.
std::size_t bytesStillMissing(std::string_view reply);

}  // namespace kd72
