// SPDX-License-Identifier: GPL-3.0-or-later

// Channel files: whatever opens must save, and the saved file must open with
// the same contents.

#include "RoundTrip.h"

using namespace kd72;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::asText(data, size);
    const auto language = channelFileLanguage("fuzz.r40", bytes);
    if (!std::holds_alternative<int>(language))
        return 0;
    const auto fresh = [language = std::get<int>(language)] { return fuzz::workspaceIn(language, [](Workspace&) {}); };
    Workspace opened = fresh();
    if (openChannelFile("fuzz.r40", bytes, opened))
        return 0;
    fuzz::expectSaveAndOpenKeepEverything(opened, fresh);
    return 0;
}
