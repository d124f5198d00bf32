// SPDX-License-Identifier: GPL-3.0-or-later

#include "codec/ToneField.h"

#include "base/TextTrim.h"
#include "codec/HexText.h"
#include "codec/ToneList.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

constexpr std::string_view NoToneField = "FF00";

// Type bytes written for each kind; the low nibble tells receive from transmit.
struct TypeBytes {
    std::string_view ctcss;
    std::string_view dcsNormal;
    std::string_view dcsInverted;
};
constexpr TypeBytes ReceiveTypes{"82", "C4", "E4"};
constexpr TypeBytes TransmitTypes{"81", "C3", "E3"};

// Blanks and control characters around a cell text do not count.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::optional<std::string> encodeTone(std::string_view cellText, const Vocabulary& words, const TypeBytes& types)
{
    // The word is taken as trimmed as the cell, so that a pack's "OFF " is off too.
    const std::string_view text = trimmed(cellText, isBlankOrControl);
    if (text.empty() || text == trimmed(words.TextOff, isBlankOrControl))
        return std::string(NoToneField);

    const std::optional<int> position = tonePosition(text);
    if (!position)
        return std::nullopt;
    if (*position < FirstDcsNormal)
        return hexByte(unsigned(*position)).append(types.ctcss);
    if (*position < FirstDcsInverted)
        return hexByte(unsigned(*position - CtcssCount)).append(types.dcsNormal);
    return hexByte(unsigned(*position - CtcssCount - DcsCount)).append(types.dcsInverted);
}

}  // namespace

std::optional<std::string> encodeRxToneField(std::string_view cellText, const Vocabulary& words)
{
    return encodeTone(cellText, words, ReceiveTypes);
}

std::optional<std::string> encodeTxToneField(std::string_view cellText, const Vocabulary& words)
{
    return encodeTone(cellText, words, TransmitTypes);
}

std::optional<std::string> decodeToneField(std::string_view field, const Vocabulary& words)
{
    if (field.size() != 4)
        return std::nullopt;
    const std::optional<unsigned> kind = hexDigitValue(field[2]);
    if (!kind)
        return std::nullopt;

    // A code that is no hex byte is as far out of range as 00.
    const std::optional<unsigned> high = hexDigitValue(field[0]);
    const std::optional<unsigned> low = hexDigitValue(field[1]);
    const int code = high && low ? int(*high * 16 + *low) : 0;

    const auto inKind = [&](int count, int firstPosition) -> std::string {
        if (code < 1 || code > count)
            return words.TextOff;
        return std::string(toneText(firstPosition + code - 1));
    };

    switch (*kind) {
    case 0x0:
    case 0xF:
        return words.TextOff;
    case 0x8:
        return inKind(CtcssCount, 1);
    case 0xC:
        return inKind(DcsCount, FirstDcsNormal);
    case 0xE:
        return inKind(DcsCount, FirstDcsInverted);
    default:
        return std::nullopt;
    }
}

}  // namespace kd72
