// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kd72 {

// The common INI text format: "[section]" lines, each followed by
// "key=value" lines. Section and key names are matched without regard to
// letter case; a value is the raw text after the first equals sign.
class IniDocument {
public:
    static constexpr std::size_t MaxValueCharacters = 2047;

    IniDocument() = default;
    explicit IniDocument(const std::vector<std::string>& lines);

    // The first value of `key` in a section called `section`, at most
    // MaxValueCharacters long.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The value read as a decimal integer, or hexadecimal after "0x"; a value
    // that is not an integer counts as missing.
    std::optional<int> integer(std::string_view section, std::string_view key) const;

    // Writing: entries are appended in the order of the calls.
    void addSection(std::string name);
    void add(const std::string& key, const std::string& value);
    void add(const std::string& key, int value);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void keep(std::string_view section, std::string_view key, std::string_view value);

    // By section and key in lower case, joined by a line feed (which no name
    // holds): a file of many keys is read in a moment however many values
    // are looked up.
    std::unordered_map<std::string, std::string> values_;
    std::vector<std::string> lines_;
    std::string currentSection_;
};

// Reads "123", "-1" or "0x1F"; blanks around the number are allowed.
std::optional<int> readIniInteger(std::string_view text);

}  // namespace kd72
