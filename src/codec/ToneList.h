// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd72 {

struct Vocabulary;

// The 266-entry tone list: position 0 is TextOff, 1-51 CTCSS "63.0".."254.1",
// 52-158 DCS normal "D017N".."D754N", 159-265 DCS inverted "D017I".."D754I".
// A tone's position within its CTCSS or DCS list is its radio code byte.
inline constexpr int ToneListSize = 266;
inline constexpr int CtcssCount = 51;
inline constexpr int DcsCount = 107;
inline constexpr int FirstDcsNormal = 1 + CtcssCount;               // 52
inline constexpr int FirstDcsInverted = FirstDcsNormal + DcsCount;  // 159

// The built-in off item, which a language pack replaces by its TextOff.
inline constexpr std::string_view BuiltInToneOff = "禁用";

// The text at `position` 1 to 265; position 0 gives the built-in off item
// (callers with a Vocabulary show its TextOff instead); "" outside the list.
std::string_view toneText(int position);
// All 266 items with the current off word first: the tone editor's list.
std::vector<std::string> toneListItems(const Vocabulary& words);
// The position 1 to 265 of a CTCSS or DCS text (exact match); nullopt otherwise.
std::optional<int> tonePosition(std::string_view text);

}  // namespace kd72
