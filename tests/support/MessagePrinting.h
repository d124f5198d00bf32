// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "base/UserMessage.h"
#include "locale/MessageTexts.h"

namespace kd72 {

// Failure reports show a message as the user would read it without a pack,
// with its number for finding the text.
inline std::ostream& operator<<(std::ostream& out, const UserMessage& message)
{
    return out << "#" << message.id << " " << MessageTexts().render(message);
}

inline void PrintTo(const UserMessage& message, std::ostream* out) { *out << message; }

}  // namespace kd72
