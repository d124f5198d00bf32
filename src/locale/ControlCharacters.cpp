// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/ControlCharacters.h"

#include <cstdio>

namespace kd72 {

namespace {

// The length in bytes of the control character that `text` starts with; 0 when it starts with another.
std::size_t controlLength(std::string_view text)
{
    // Bytes are read as unsigned so the comparisons with 0x7F, 0xC2 and 0x80 to 0x9F work even
    // where char is signed.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.empty())
        return 0;
    // C0 controls and DEL are one byte each; for example ESC (0x1B) gives 1.
    if (byte(0) < 0x20 || byte(0) == 0x7F)
        return 1;
    // A C1 control takes two bytes in UTF-8, the lead byte 0xC2 and a second byte from 0x80 to
    // 0x9F; for example "\xC2\x85" gives 2.
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return 2;  // U+0080 to U+009F
    return 0;
}

std::string escape(std::string_view control)
{
    switch (control.front()) {
    case '\0':
        return "\\0";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        break;
    }
    char text[8];
    if (control.size() == 1)
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned char>(control.front()));
    else
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned char>(control[1]));
    return text;
}

}  // namespace

bool holdsControlCharacter(std::string_view text)
{
    // Every byte offset is tried. In valid UTF-8 a continuation byte (0x80 to 0xBF) is never below
    // 0x20, never 0x7F and never 0xC2, so only real character starts can match.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (controlLength(text.substr(i)) > 0)
            return true;
    return false;
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t control = controlLength(text.substr(i));
        // The tab is reported as a control character but is kept, because captions may use it. A
        // C1 pair is skipped as a whole, so no stray lead byte is left behind.
        if (control == 0 || text[i] == '\t')
            kept += text[i];
        i += control > 0 ? control : 1;
    }
    return kept;
}

std::string visibleText(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t control = controlLength(text.substr(i));
        if (control == 0) {
            // Other bytes are copied one at a time, so multi-byte characters pass through
            // unchanged.
            shown += text[i++];
            continue;
        }
        shown += escape(text.substr(i, control));
        i += control;
    }
    return shown;
}

}  // namespace kd72
