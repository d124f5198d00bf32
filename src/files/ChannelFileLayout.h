// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "options/BandLists.h"
#include "options/OptionModel.h"

namespace kd72 {

// The channel file (".r40"): a 22-line header block, two empty lines and one
// line per channel row. Values are found by line number and character
// position after the key; the keys are only written, never searched for.
inline constexpr std::string_view ChannelFileTitle = "KD72 MEMORY CHANNEL";
inline constexpr std::string_view LanguageKey = "Language ";
inline constexpr int LanguageLine = 3;
inline constexpr int HeaderLineCount = 22;
inline constexpr int FirstChannelLine = 25;  // line 24 + r holds row r
inline constexpr std::size_t MaxBandTextCharacters = 10;

// What a header line stores: a band list's selected text, an option box's
// selected index (with its text, for people) or a check box's tick.
using HeaderTarget = std::variant<BandList, OptionBox, OptionFlag>;

struct HeaderLine {
    int number;
    std::string_view key;  // includes its trailing blank
    HeaderTarget target;
};

// Lines 4 to 22, in file order: the order in which they are applied matters,
// since ticking the key frequency extension (line 15) changes the band select
// (line 16).
inline constexpr std::array<HeaderLine, 19> headerLines{{
    {4, "BAND_Rx ", BandList::Band1Rx},
    {5, "BAND_Tx ", BandList::Band1Tx},
    {6, "BAND_Rx1 ", BandList::Band2Rx},
    {7, "BAND_Tx1 ", BandList::Band2Tx},
    {8, "APO ", OptionBox::Apo},
    {9, "scankind ", OptionBox::ScanMode},
    {10, "step ", OptionBox::Step},
    {11, "VFO/MR ", OptionBox::VfoMr},
    {12, "MR freq./MR CH ", OptionBox::MrDisplay},
    {13, "Squelch ", OptionBox::Squelch},
    {14, "TOT ", OptionBox::TimeOut},
    {15, "Exp Freq. ", OptionFlag::KeyFreqExtension},
    {16, "Band ", OptionBox::BandSelect},
    {17, "Beep ", OptionFlag::KeyBeep},
    {18, "Key Lock ", OptionFlag::KeyLock},
    {19, "Save ", OptionFlag::PowerSave},
    {20, "VoxSQL ", OptionBox::VoxSensitivity},
    {21, "VoxDelay ", OptionBox::VoxDelay},
    {22, "VoxRX ", OptionFlag::RxInhibitsVox},
}};

}  // namespace kd72
