// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/ToneList.h"

#include <array>

#include "codec/HexText.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

// Position i + 1 in the CTCSS list is code byte i + 1.
// clang-format off
constexpr std::array<std::string_view, CtcssCount> CtcssTones = {
    "63.0",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
    "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1",
};
// clang-format on

// clang-format off
// The three octal digits of each DCS code; position i + 1 is code byte i + 1
// for both polarities.
constexpr std::array<std::string_view, DcsCount> DcsCodes = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050",
    "051", "053", "054", "065", "071", "072", "073", "074", "114", "115",
    "116", "122", "125", "131", "132", "134", "143", "145", "152", "155",
    "156", "162", "165", "172", "174", "205", "212", "223", "225", "226",
    "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343",
    "346", "351", "356", "364", "365", "371", "411", "412", "413", "423",
    "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606",
    "612", "624", "627", "631", "632", "645", "654", "662", "664", "703",
    "712", "723", "731", "732", "734", "743", "754",
};
// clang-format on

using DcsName = std::array<char, 5>;

// Builds each DCS name at compile time as five characters: 'D', the three octal digits, then the
// polarity letter, so "017" with 'N' gives "D017N". The arrays hold no terminating NUL, so
// toneText builds its views from data() and size(), never as C strings.
constexpr std::array<DcsName, DcsCount> dcsNames(char polarity)
{
    std::array<DcsName, DcsCount> names{};
    for (int i = 0; i < DcsCount; ++i)
        names[i] = {'D', DcsCodes[i][0], DcsCodes[i][1], DcsCodes[i][2], polarity};
    return names;
}

// Both tables are constexpr namespace-scope arrays, so the views toneText returns into them stay
// valid for the whole run.
constexpr auto DcsNormalNames = dcsNames('N');
constexpr auto DcsInvertedNames = dcsNames('I');

}  // namespace

// Maps a position to its range and indexes that range's table from its first position. For
// example, 51 gives CtcssTones[50] "254.1", 52 gives DcsNormalNames[0] "D017N" and 159 gives
// DcsInvertedNames[0] "D017I".
std::string_view toneText(int position)
{
    if (position == 0)
        return BuiltInToneOff;
    if (position >= 1 && position < FirstDcsNormal)
        return CtcssTones[position - 1];
    if (position >= FirstDcsNormal && position < FirstDcsInverted) {
        const auto& name = DcsNormalNames[position - FirstDcsNormal];
        return {name.data(), name.size()};
    }
    if (position >= FirstDcsInverted && position < ToneListSize) {
        const auto& name = DcsInvertedNames[position - FirstDcsInverted];
        return {name.data(), name.size()};
    }
    // Negative positions and positions of 266 or more fall through to here.
    return {};
}

// Item 0 is the vocabulary's off word rather than the built-in one, so an item's index in the list
// is still its tone position.
std::vector<std::string> toneListItems(const Vocabulary& words)
{
    std::vector<std::string> items;
    items.reserve(ToneListSize);
    items.push_back(words.TextOff);
    for (int position = 1; position < ToneListSize; ++position)
        items.emplace_back(toneText(position));
    return items;
}

// A linear search over positions 1 to 265 with exact comparison. "67" does not find "67.0",
// "d017n" does not find "D017N", and position 0 is never returned, so no off word is ever found
// here.
std::optional<int> tonePosition(std::string_view text)
{
    for (int position = 1; position < ToneListSize; ++position) {
        if (toneText(position) == text)
            return position;
    }
    return std::nullopt;
}

}  // namespace kd72
