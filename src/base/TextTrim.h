// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace kd72 {

// `text` without the characters at either end for which `isBlank` holds.
template <class IsBlank>
std::string_view trimmed(std::string_view text, IsBlank isBlank)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace kd72
