// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/UserMessage.h"

#include <charconv>

#include "base/MessageIds.h"

namespace kd72 {

// At most 20 characters (a sign and 19 digits) for any long long; the string ends where to_chars
// stopped, with no terminator.
std::string MessageArgument::decimalText(long long number)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

UserMessage messageList(std::vector<UserMessage> messages)
{
    if (messages.empty())
        return {};
    UserMessage list = std::move(messages.back());
    // Nests to the right: a, b, c gives {a, {b, c}}, and a single message is returned as it is.
    for (auto it = messages.rbegin() + 1; it != messages.rend(); ++it)
        list = {IdMessageList, {std::move(*it), std::move(list)}};
    return list;
}

}  // namespace kd72
