#include "locale/LanguagePack.h"

#include <charconv>
#include <filesystem>

#include "files/FileBytes.h"
#include "files/ProgramFolders.h"
#include "files/Utf8.h"
#include "locale/ControlCharacters.h"

namespace kd72 {

namespace fs = std::filesystem;

namespace {

// Packs are a few kilobytes.
constexpr std::size_t MaxPackBytes = 1024 * 1024;

std::string lowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The pack file of `name`: an exact match first, then one differing in case.
std::optional<fs::path> findPackFile(const std::string& folder, std::string_view name)
{
    const std::string fileName = std::string(name) + ".dll";
    std::error_code ec;
    if (const fs::path exact = fs::path(folder) / fileName; fs::is_regular_file(exact, ec))
        return exact;
    const std::string wanted = lowered(fileName);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (lowered(it->path().filename().string()) == wanted && it->is_regular_file(ec))
            return it->path();
    return std::nullopt;
}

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

std::optional<LanguagePack> LanguagePack::load(const std::string& programDir, std::string_view name)
{
    std::optional<fs::path> file;
    for (const std::string& folder : dataFolders(programDir))
        if (!file)
            file = findPackFile(folder, name);
    if (!file)
        return std::nullopt;
    std::string bytes;
    if (readFileBytes(file->string(), MaxPackBytes, bytes))
        return std::nullopt;
    return parse(bytes, file->filename().string());
}

std::optional<LanguagePack> LanguagePack::parse(std::string_view text, std::string fileName)
{
    if (!isValidUtf8(text) || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    LanguagePack pack;
    pack.fileName_ = std::move(fileName);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const std::size_t tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string_view::npos)
            continue;
        int id = 0;
        const auto [idEnd, ec] = std::from_chars(line.data(), line.data() + tab, id);
        if (ec != std::errc() || idEnd != line.data() + tab)
            continue;
        pack.texts_.try_emplace(id, utf8Prefix(line.substr(tab + 1), MaxTextCharacters));
    }
    return pack;
}

std::string LanguagePack::text(int id) const { return withoutControlCharacters(heldText(id)); }

std::string LanguagePack::heldText(int id) const
{
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::string() : found->second;
}

std::string_view packNameAtStart(int language)
{
    return language >= 1 && language <= 3 ? packNames[language - 1].atStart : std::string_view();
}

std::string_view packNameFromMenu(int language)
{
    return language >= 1 && language <= 3 ? packNames[language - 1].fromMenu : std::string_view();
}

}  // namespace kd72
