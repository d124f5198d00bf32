// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/IniDocument.h"

#include <charconv>

#include "base/TextTrim.h"
#include "files/IntegerText.h"
#include "files/Utf8.h"

namespace kd72 {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only A to Z are lowered, whatever the locale. Other bytes, UTF-8 ones included, stay as they
// are.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The key of a value: section and key in lower case.
std::string valueKey(std::string_view section, std::string_view key)
{
    std::string text;
    text.reserve(section.size() + 1 + key.size());
    for (char c : section)
        text += lower(c);
    // Section "Main" and key "Name" give "main\nname". The separator keeps "ab" with "c" apart
    // from "a" with "bc".
    text += '\n';
    for (char c : key)
        text += lower(c);
    return text;
}

}  // namespace

std::optional<int> readIniInteger(std::string_view text)
{
    text = trimmed(text, isBlank);
    int base = 10;
    // The length test keeps a bare "0x" in base 10, where it fails to parse. "0x1F" becomes "1F"
    // in base 16, which is 31.
    if (text.size() > 2 && text[0] == '0' && lower(text[1]) == 'x') {
        text.remove_prefix(2);
        base = 16;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus sign. A number out of int's range, or text after the
    // digits, gives nullopt.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

IniDocument::IniDocument(const std::vector<std::string>& lines)
{
    std::string section;
    bool inSection = false;
    for (const std::string& raw : lines) {
        const std::string_view line = trimmed(raw, isBlank);
        // The name is the text between '[' and the first ']', trimmed; anything after the ']' is
        // ignored. "[ Radio ] x" gives "Radio".
        if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos) {
            section = std::string(trimmed(line.substr(1, line.find(']') - 1), isBlank));
            inSection = true;
            continue;
        }
        const auto equals = raw.find('=');
        // Lines before the first section header are skipped.
        if (!inSection || equals == std::string::npos)
            continue;
        // The key is trimmed, but the value is kept as written after the '='. It is cut to
        // MaxValueCharacters UTF-8 characters, not bytes.
        keep(section, trimmed(std::string_view(raw).substr(0, equals), isBlank),
             utf8Prefix(std::string_view(raw).substr(equals + 1), MaxValueCharacters));
    }
}

// The first value of a key counts.
void IniDocument::keep(std::string_view section, std::string_view key, std::string_view value)
{
    // try_emplace leaves an existing entry alone, so a later duplicate is dropped.
    values_.try_emplace(valueKey(section, key), value);
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto found = values_.find(valueKey(section, key));
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> IniDocument::integer(std::string_view section, std::string_view key) const
{
    const auto text = value(section, key);
    return text ? readIniInteger(*text) : std::nullopt;
}

void IniDocument::addSection(std::string name)
{
    lines_.push_back("[" + name + "]");
    // Later add calls file their values under this name. Values added before any section go under
    // the empty name.
    currentSection_ = std::move(name);
}

void IniDocument::add(const std::string& key, const std::string& value)
{
    lines_.push_back(key + "=" + value);
    // The value is also stored for lookup, so value() and integer() read back what was written.
    keep(currentSection_, key, value);
}

// Written in decimal, which readIniInteger reads back.
void IniDocument::add(const std::string& key, int value) { add(key, integerText(value)); }

}  // namespace kd72
