// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

#include "base/UserMessage.h"

namespace kd72 {

class LanguagePack;

// Puts messages into words in one display language: the pack's text of each
// id where the pack holds one, otherwise the built-in Simplified Chinese.
class MessageTexts {
public:
    // No pack loaded: the built-in texts.
    MessageTexts() = default;
    explicit MessageTexts(const LanguagePack& pack);

    std::string text(int id) const;
    // The message's text with %1, %2 ... replaced by its arguments, the
    // arguments that are messages put into words the same way. A text
    // argument comes from a file, a device or the user, so its control
    // characters are shown as escapes ("\x1B", "\0"), never sent as they are.
    std::string render(const UserMessage& message) const;

private:
    std::map<int, std::string> packTexts_;
};

}  // namespace kd72
