// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace kd72 {

struct MessageArgument;

// Something to tell the user, kept apart from any language: the number of a
// pack text with %1, %2 ... placeholders and what goes into them. It is put
// into words only where it is shown, in the display language of that moment.
struct UserMessage {
    UserMessage() = default;
    // Both are defined below, where MessageArgument is complete.
    UserMessage(int id);
    UserMessage(int id, std::vector<MessageArgument> arguments);

    int id = 0;
    std::vector<MessageArgument> arguments;

    bool operator==(const UserMessage&) const = default;
};

// A placeholder's content: a text shown as it is (a path, a device, a
// number, the system's reason) or a message of its own, put into words in
// the same language.
struct MessageArgument {
    MessageArgument(std::string text) : value(std::move(text)) {}
    MessageArgument(const char* text) : value(std::string(text)) {}
    // A line, channel or process number, in decimal whatever the system's locale.
    template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) MessageArgument(Number number)
        : value(decimalText(static_cast<long long>(number)))
    {
    }
    MessageArgument(UserMessage message) : value(std::move(message)) {}

    std::variant<std::string, UserMessage> value;

    bool operator==(const MessageArgument&) const = default;

private:
    static std::string decimalText(long long number);
};

inline UserMessage::UserMessage(int id) : id(id) {}

inline UserMessage::UserMessage(int id, std::vector<MessageArgument> arguments)
    : id(id), arguments(std::move(arguments))
{
}

// The messages one after another, as one message: "a; b; c".
UserMessage messageList(std::vector<UserMessage> messages);

}  // namespace kd72
