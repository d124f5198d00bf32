// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/LanguagePack.h"

#include <charconv>
#include <filesystem>

#include "base/AsciiCase.h"
#include "base/MessageIds.h"
#include "files/FileBytes.h"
#include "files/ProgramFolders.h"
#include "files/Utf8.h"
#include "locale/ControlCharacters.h"
#include "locale/PeStringTable.h"

namespace kd72 {

namespace fs = std::filesystem;

namespace {

// The pack file of `name`: an exact match first, then one differing in case.
std::optional<fs::path> findPackFile(const std::string& folder, std::string_view name)
{
    // The ".dll" suffix is added whatever the file holds, so "english" is looked for as
    // "english.dll".
    const std::string fileName = std::string(name) + ".dll";
    // The error_code overloads make a missing or unreadable folder give false, or end the loop,
    // instead of throwing.
    std::error_code ec;
    if (const fs::path exact = fs::path(folder) / fileName; fs::is_regular_file(exact, ec))
        return exact;
    // The case-insensitive scan runs only when the exact name is absent, and it stops at the first
    // iteration error.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoringAsciiCase(it->path().filename().string(), fileName) && it->is_regular_file(ec))
            return it->path();
    return std::nullopt;
}

// Each row holds the two spellings of one language; the row index is the language number minus 1.
struct PackNames {
    std::string_view atStart;
    std::string_view fromMenu;
};
constexpr PackNames packNames[] = {
    {"Chinese", "chinese"},
    {"english", "english"},
    {"Taiwan", "taiwan"},
};

}  // namespace

// Returns an empty Found (both members nullopt) when no folder holds the file. A read error from
// readFileBytes is returned as the refusal. A file whose bytes are no pack gets that reason
// wrapped in IdPackDamaged together with the full path.
LanguagePack::Found LanguagePack::find(const std::string& programDir, std::string_view name)
{
    std::optional<fs::path> file;
    // The folders are tried in the order dataFolders gives them, and the first one holding the
    // file wins. Later folders are skipped once `file` is set.
    for (const std::string& folder : dataFolders(programDir))
        if (!file)
            file = findPackFile(folder, name);
    if (!file)
        return {};
    std::string bytes;
    if (auto error = readFileBytes(file->string(), MaxFileBytes, bytes))
        return {std::nullopt, std::move(error)};
    // The language comes from the pack's name. A name other than the three known ones gives 0,
    // which isDisplayLanguage never matches, so a library then yields the first language of each
    // block.
    auto pack = read(bytes, packLanguage(name), file->filename().string());
    if (auto* why = std::get_if<UserMessage>(&pack))
        return {std::nullopt, UserMessage{IdPackDamaged, {file->string(), std::move(*why)}}};
    return {std::get<LanguagePack>(std::move(pack)), std::nullopt};
}

// The reason a file was refused is dropped here; callers needing it use find.
std::optional<LanguagePack> LanguagePack::load(const std::string& programDir, std::string_view name)
{
    return find(programDir, name).pack;
}

std::variant<LanguagePack, UserMessage> LanguagePack::read(std::string_view bytes, int language, std::string fileName)
{
    // Only the "MZ" start decides this. Anything else is tried as a text pack.
    if (isWindowsLibrary(bytes)) {
        auto texts = readPeStringTable(bytes, language, MaxTextCharacters);
        if (auto* why = std::get_if<UserMessage>(&texts))
            return std::move(*why);
        LanguagePack pack;
        pack.texts_ = std::get<std::map<int, std::string>>(std::move(texts));
        pack.fileName_ = std::move(fileName);
        return pack;
    }
    // Bytes that are neither a library nor valid text become IdNotAPack.
    if (auto pack = parse(bytes, std::move(fileName)))
        return std::move(*pack);
    return UserMessage{IdNotAPack};
}

std::optional<LanguagePack> LanguagePack::parse(std::string_view text, std::string fileName)
{
    // The whole file is refused when any byte is not valid UTF-8 or is a NUL. This keeps binaries
    // from being read line by line.
    if (!isValidUtf8(text) || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The UTF-8 byte order mark is dropped so that the number on the first line still parses.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    LanguagePack pack;
    pack.fileName_ = std::move(fileName);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; `text` then becomes empty, which ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const std::size_t tab = line.find('\t');
        // Lines without a tab are skipped, blank lines among them.
        if (line.starts_with('#') || tab == std::string_view::npos)
            continue;
        int id = 0;
        // The number must fill the whole field before the tab. "12a", " 12" and "+12" are refused.
        // "-1" parses but is then refused because it is negative.
        const auto [idEnd, ec] = std::from_chars(line.data(), line.data() + tab, id);
        if (ec != std::errc() || idEnd != line.data() + tab || id < 0 || id > MaxTextNumber)
            continue;
        // try_emplace keeps the first line of an id and ignores later ones. utf8Prefix cuts the
        // text to 253 characters, not bytes.
        pack.texts_.try_emplace(id, utf8Prefix(line.substr(tab + 1), MaxTextCharacters));
    }
    return pack;
}

// text removes control characters other than the tab; heldText gives the bytes unchanged, which
// PackWords relies on to see control characters.
std::string LanguagePack::text(int id) const { return withoutControlCharacters(heldText(id)); }

std::string LanguagePack::heldText(int id) const
{
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::string() : found->second;
}

std::string_view packNameAtStart(int language)
{
    // The range check guards the table index; 0, 4 or a negative number gives an empty name.
    return language >= 1 && language <= 3 ? packNames[language - 1].atStart : std::string_view();
}

std::string_view packNameFromMenu(int language)
{
    return language >= 1 && language <= 3 ? packNames[language - 1].fromMenu : std::string_view();
}

// Only the start-up names are compared, ignoring letter case, so "CHINESE" gives 1 and "taiwan"
// gives 3.
int packLanguage(std::string_view name)
{
    for (int language = 1; language <= 3; ++language)
        if (equalsIgnoringAsciiCase(name, packNames[language - 1].atStart))
            return language;
    return 0;
}

}  // namespace kd72
