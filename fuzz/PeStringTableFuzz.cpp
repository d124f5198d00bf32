// SPDX-License-Identifier: GPL-3.0-or-later

// Language packs made for the Windows program: any bytes give a string
// table or say why not, and every text taken is UTF-8 within the length cut.

#include <map>

#include "RoundTrip.h"
#include "files/Utf8.h"
#include "locale/LanguagePack.h"
#include "locale/PeStringTable.h"

using namespace kd72;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::asText(data, size);
    for (int language = 0; language <= 3; ++language) {
        const auto read = readPeStringTable(bytes, language, LanguagePack::MaxTextCharacters);
        const auto* texts = std::get_if<std::map<int, std::string>>(&read);
        if (!texts)
            continue;
        for (const auto& [id, text] : *texts) {
            if (id < 0 || id > 0xFFFF || text.empty() || !isValidUtf8(text) ||
                utf8Length(text) > LanguagePack::MaxTextCharacters)
                fuzz::fail("a text of a string table is out of shape");
        }
    }
    return 0;
}
