// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/MessageTexts.h"

#include "locale/BuiltInTexts.h"
#include "locale/ControlCharacters.h"
#include "locale/LanguagePack.h"

namespace kd72 {

// Only ids listed in builtInTexts are taken from the pack. A pack text that is empty, or that held
// nothing but control characters, leaves the built-in text in use.
MessageTexts::MessageTexts(const LanguagePack& pack)
{
    for (const BuiltInText& builtIn : builtInTexts())
        if (std::string text = pack.text(builtIn.id); !text.empty())
            packTexts_.emplace(builtIn.id, std::move(text));
}

std::string MessageTexts::text(int id) const
{
    const auto found = packTexts_.find(id);
    // builtInText is empty for an id it lacks, so such a message renders as an empty string.
    return found != packTexts_.end() ? found->second : std::string(builtInText(id));
}

std::string MessageTexts::render(const UserMessage& message) const
{
    const std::string pattern = text(message.id);
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only "%" followed by a digit from 1 to 9 is a placeholder. "%0", "%x" or a "%" at the
        // end are copied as they are, and "%10" is argument 1 followed by "0".
        const bool placeholder =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        if (!placeholder) {
            result += pattern[i];
            continue;
        }
        // The digit becomes a 0-based index, so "%1" is argument 0. A placeholder with no matching
        // argument is dropped.
        const auto index = static_cast<std::size_t>(pattern[++i] - '1');
        if (index >= message.arguments.size())
            continue;
        const auto& value = message.arguments[index].value;
        // A nested message is rendered with these same texts. A string argument passes through
        // visibleText, so its control characters appear as escapes.
        if (const auto* nested = std::get_if<UserMessage>(&value))
            result += render(*nested);
        else
            result += visibleText(std::get<std::string>(value));
    }
    return result;
}

}  // namespace kd72
