#pragma once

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

// The text at `position` 1 to 265 (position 0 is the current TextOff word).
std::string_view toneText(int position);
// All 266 items with the current off word first: the tone editor's list.
std::vector<std::string> toneListItems(const Vocabulary& words);

// Code byte of the CTCSS tone whose integer part is `n`, "01".."33"; "" if none.
std::string CAL_ctc(int n);
// Code byte of the DCS code whose three digits read as decimal are `n`, "01".."6B"; "" if none.
std::string CAL_dcs(int n);

}  // namespace kd72
