// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Utf8.h"

namespace kd72 {

namespace {

// Continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset of the character after the one starting at `pos`.
std::size_t nextCharacter(std::string_view text, std::size_t pos)
{
    // Steps past the lead byte, then past every continuation byte, so stray continuation bytes are
    // taken as part of the character before them.
    ++pos;
    while (pos < text.size() && isContinuation(static_cast<unsigned char>(text[pos])))
        ++pos;
    return pos;
}

std::size_t offsetOf(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    // Stops at the end of the text, so a count larger than the character count gives text.size().
    for (std::size_t i = 0; i < count && pos < text.size(); ++i)
        pos = nextCharacter(text, pos);
    return pos;
}

}  // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        // An ASCII byte is a whole character.
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte is at i + extra, so it must lie before text.size().
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte))
                return false;
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // For example C0 80 decodes to 0, below 0x80 for a two-byte form, and is refused as
        // overlong; ED A0 80 gives 0xD800, a surrogate.
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    // Counts every byte that is not a continuation byte, so it is one per character for valid
    // UTF-8.
    for (const char c : text)
        if (!isContinuation(static_cast<unsigned char>(c)))
            ++count;
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count) { return text.substr(0, offsetOf(text, count)); }

std::string_view utf8Skip(std::string_view text, std::size_t count) { return text.substr(offsetOf(text, count)); }

std::string_view utf8DropLast(std::string_view text)
{
    if (text.empty())
        return text;
    std::size_t pos = text.size() - 1;
    // Walks back to the lead byte of the last character: "aé" (61 C3 A9) steps from 2 to 1 and
    // gives "a".
    while (pos > 0 && isContinuation(static_cast<unsigned char>(text[pos])))
        --pos;
    return text.substr(0, pos);
}

}  // namespace kd72
