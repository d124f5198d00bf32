// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "locale/MessageTexts.h"
#include "locale/NoticeTexts.h"

namespace kd72 {

// The command line's messages in the user's display language: from the pack
// of that language where it holds the text, else the built-in Simplified
// Chinese.
class CommandLineTexts {
public:
    CommandLineTexts(const std::string& programDir, int language);

    std::string text(int id) const { return messages_.text(id); }
    std::string render(const UserMessage& message) const { return messages_.render(message); }
    const NoticeTexts& notices() const { return notices_; }
    const MessageTexts& messages() const { return messages_; }

private:
    MessageTexts messages_;
    NoticeTexts notices_ = NoticeTexts::builtIn();
};

}  // namespace kd72
