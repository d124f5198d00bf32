// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLineTexts.h"

#include "locale/LanguagePack.h"

namespace kd72 {

CommandLineTexts::CommandLineTexts(const std::string& programDir, int language)
{
    // A language outside 1..3 uses pack 1. If no pack loads, the default messages and the built-in
    // notices stay.
    const auto pack = LanguagePack::load(programDir, packNameAtStart(language >= 1 && language <= 3 ? language : 1));
    if (!pack)
        return;
    messages_ = MessageTexts(*pack);
    notices_ = NoticeTexts::fromPack(*pack);
}

}  // namespace kd72
