// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace kd72 {

// A text this program adds beyond the historical ones, in Simplified Chinese.
struct BuiltInText {
    int id;
    std::string_view text;
};

// The Simplified Chinese pack's texts of the program's own ids (from 200 up),
// built in so that a message or a caption is never blank without a pack.
std::span<const BuiltInText> builtInTexts();

// The built-in text of `id`; empty when there is none.
std::string_view builtInText(int id);

}  // namespace kd72
