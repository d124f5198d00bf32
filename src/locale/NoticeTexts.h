// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kd72 {

class LanguagePack;

// The texts the confirmation dialog shows, filled by the language pack.
struct NoticeTexts {
    std::string NoticeTitle;       // pack id 58
    std::string PortFailText;      // pack id 59
    std::string TransferFailText;  // pack id 60
    std::string ConfirmTitle;      // pack id 62
    std::string ConfirmText;       // pack id 64

    // The Simplified Chinese pack's texts, used until a pack is loaded so that
    // no notice is ever shown as a blank box.
    static NoticeTexts builtIn();
    // The pack's texts; a text the pack lacks stays the built-in one.
    static NoticeTexts fromPack(const LanguagePack& pack);
};

}  // namespace kd72
