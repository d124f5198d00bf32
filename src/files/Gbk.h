// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kd72 {

// Files are written in code page 936 (GBK); the program works in UTF-8.
struct Recoded {
    static constexpr std::size_t NoFailure = static_cast<std::size_t>(-1);

    std::string text;
    // Byte offset in the input of the first sequence that cannot be
    // converted; `text` is then incomplete.
    std::size_t failedAt = NoFailure;

    bool ok() const { return failedAt == NoFailure; }
};

Recoded gbkToUtf8(std::string_view gbk);
Recoded utf8ToGbk(std::string_view utf8);

// `utf8` with every character that code page 936 cannot store replaced by "?".
std::string withCodePage936Form(std::string_view utf8);

}  // namespace kd72
