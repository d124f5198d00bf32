// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/PeStringTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

// clang-format off
// Offsets and sizes of the PE format that the string table is reached through.
constexpr std::size_t DosHeaderSize      = 64;
// The DOS header's field at 0x3C holds the file offset of the "PE\0\0" signature.
constexpr std::size_t PeOffsetField      = 0x3C;  // e_lfanew
constexpr std::size_t SignatureSize      = 4;     // "PE\0\0"
constexpr std::size_t FileHeaderSize     = 20;
// The section count and the optional header's size lie at these offsets within the file header.
constexpr std::size_t SectionCountField  = 2;     // within the file header
constexpr std::size_t OptionalSizeField  = 16;
constexpr std::uint16_t Pe32Magic        = 0x10B;
constexpr std::uint16_t Pe32PlusMagic    = 0x20B;
// The data directories start later in PE32+ (112) than in PE32 (96), because some fields before
// them are 8 bytes wide.
constexpr std::size_t Pe32Directories    = 96;    // within the optional header
constexpr std::size_t Pe32PlusDirectories = 112;
constexpr std::size_t ResourceDirectory  = 2;     // index of the resource table among the data directories
constexpr std::size_t DataDirectorySize  = 8;
constexpr std::size_t SectionHeaderSize  = 40;
constexpr std::size_t DirectoryHeaderSize = 16;
constexpr std::size_t DirectoryEntrySize = 8;
constexpr std::size_t DataEntrySize      = 16;
// The high bit of an entry's offset marks a subdirectory; the other bits give the offset.
constexpr std::uint32_t SubdirectoryBit  = 0x80000000;
// Resource type 6 holds string tables.
constexpr std::uint32_t RtString         = 6;
constexpr int StringsPerBlock            = 16;
// Block ids start at 1, and 4096 blocks of 16 strings give the ids 0 to 65535.
constexpr std::uint32_t LastBlock        = 4096;  // text numbers run to 65535
// A directory of a string table lists at most the 4096 blocks, or a language
// each; more entries than that are damage, and would only cost time.
constexpr std::size_t MostEntries        = 4096;
// clang-format on

template <class T>
using Checked = std::variant<T, UserMessage>;

// Which part of the file (IdPePeHeader ... IdPeStringBlock) is damaged, and
// how (IdPeCutShort, IdPeOutside).
UserMessage damaged(int part, int how) { return {how, {UserMessage{part}}}; }

// Little-endian reads that say when they would leave the bytes.
class Bytes {
public:
    // Bytes only views the bytes, so they must outlive it.
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    bool holds(std::size_t offset, std::size_t count) const
    {
        // The offset is checked first and then compared with size minus offset, so no offset plus
        // count can wrap past the end.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::optional<std::uint16_t> u16(std::size_t offset) const
    {
        if (!holds(offset, 2))
            return std::nullopt;
        // byte returns uint32, so the shifts work on unsigned values.
        return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
    }
    std::optional<std::uint32_t> u32(std::size_t offset) const
    {
        if (!holds(offset, 4))
            return std::nullopt;
        // The top byte is cast before the 24-bit shift so it never shifts into a signed int.
        return static_cast<std::uint32_t>(byte(offset) | byte(offset + 1) << 8 | byte(offset + 2) << 16 |
                                          static_cast<std::uint32_t>(byte(offset + 3)) << 24);
    }
    // substr throws when the offset lies past the end, so callers check holds before slicing.
    std::string_view slice(std::size_t offset, std::size_t count) const { return bytes_.substr(offset, count); }

private:
    std::uint32_t byte(std::size_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }
    std::string_view bytes_;
};

// These fields come from offsets 12, 8, 16 and 20 of a section header (see readHeaders).
struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

// The file's sections, and where an address of the loaded image lies in the file.
class Image {
public:
    // Image keeps a reference to `file`, so it must not outlive that Bytes.
    Image(const Bytes& file, std::vector<Section> sections) : file_(file), sections_(std::move(sections)) {}

    // The file bytes of `size` bytes at image address `rva`: inside one
    // section's data, which lies inside the file.
    std::optional<std::string_view> at(std::uint32_t rva, std::uint32_t size) const
    {
        for (const Section& s : sections_) {
            // Only addresses backed by file data resolve, because rawSize is used, not
            // virtualSize. The test subtracts only after rva >= virtualAddress is known, so it
            // cannot wrap.
            if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
                continue;
            const std::uint32_t into = rva - s.virtualAddress;
            // The first section containing `rva` decides the result. If the size runs past that
            // section's raw data, or the raw data lies outside the file, nullopt is returned and
            // no other section is tried.
            if (size > s.rawSize - into || !file_.holds(s.rawOffset, s.rawSize))
                return std::nullopt;
            return file_.slice(std::size_t(s.rawOffset) + into, size);
        }
        return std::nullopt;
    }
    // From `rva` to the end of its section's data.
    std::optional<std::string_view> from(std::uint32_t rva) const
    {
        // For example, a section at 0x1000 with 0x800 raw bytes gives 0x600 bytes for rva 0x1200.
        for (const Section& s : sections_)
            if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize)
                return at(rva, s.rawSize - (rva - s.virtualAddress));
        return std::nullopt;
    }

private:
    const Bytes& file_;
    std::vector<Section> sections_;
};

// resourceRva and resourceSize stay 0 when the file has no resource directory.
struct Headers {
    std::uint32_t resourceRva = 0;
    std::uint32_t resourceSize = 0;
    std::vector<Section> sections;
};

Checked<Headers> readHeaders(const Bytes& file)
{
    // Once the 64-byte DOS header is known to be present, the 4-byte read at 0x3C always succeeds.
    if (!file.holds(0, DosHeaderSize))
        return damaged(IdPePeHeader, IdPeCutShort);
    const std::size_t pe = *file.u32(PeOffsetField);
    // The signature and the 20-byte file header must fit, so the two u16 reads that follow always
    // succeed.
    if (!file.holds(pe, SignatureSize + FileHeaderSize))
        return damaged(IdPePeHeader, IdPeOutside);
    if (file.slice(pe, SignatureSize) != std::string_view("PE\0\0", SignatureSize))
        return UserMessage{IdPeUnknownHeader};
    const std::size_t fileHeader = pe + SignatureSize;
    const std::uint16_t sectionCount = *file.u16(fileHeader + SectionCountField);
    const std::uint16_t optionalSize = *file.u16(fileHeader + OptionalSizeField);
    const std::size_t optional = fileHeader + FileHeaderSize;
    // The optional header must lie in the file. Every later read inside it depends on this check.
    if (!file.holds(optional, optionalSize))
        return damaged(IdPePeHeader, IdPeCutShort);

    // The magic is read only when the optional header has room for it.
    const std::optional<std::uint16_t> magic = optionalSize >= 2 ? file.u16(optional) : std::nullopt;
    if (!magic || (*magic != Pe32Magic && *magic != Pe32PlusMagic))
        return UserMessage{IdPeUnknownHeader};
    const std::size_t directories = magic == Pe32Magic ? Pe32Directories : Pe32PlusDirectories;
    const std::size_t resource = directories + ResourceDirectory * DataDirectorySize;
    // The count of data directories stands right before them.
    const std::uint32_t directoryCount = optionalSize >= directories ? *file.u32(optional + directories - 4) : 0;
    Headers headers;
    // Index 2 needs at least three directories, and its 8 bytes must lie inside the optional
    // header. For PE32 this means optionalSize must be at least 120 (96 + 16 + 8).
    if (directoryCount > ResourceDirectory && resource + DataDirectorySize <= optionalSize) {
        headers.resourceRva = *file.u32(optional + resource);
        headers.resourceSize = *file.u32(optional + resource + 4);
    }

    // The section table follows the optional header. One holds check covers every header read by
    // the loop.
    const std::size_t table = optional + optionalSize;
    if (!file.holds(table, std::size_t(sectionCount) * SectionHeaderSize))
        return damaged(IdPeSectionTable, IdPeCutShort);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = table + i * SectionHeaderSize;
        // The order matches Section: VirtualAddress, VirtualSize, SizeOfRawData, PointerToRawData.
        headers.sections.push_back({*file.u32(at + 12), *file.u32(at + 8), *file.u32(at + 16), *file.u32(at + 20)});
    }
    return headers;
}

struct Entry {
    std::uint32_t id;
    std::uint32_t offset;  // from the start of the resource directory
    bool subdirectory;
};

// The entries of the directory at `offset`, named ones left out: string
// tables are numbered.
Checked<std::vector<Entry>> directoryEntries(const Bytes& resources, std::uint32_t offset)
{
    // A directory that does not fit and an entry list that does not fit are reported the same way.
    const auto outside = damaged(IdPeResourceDirectory, IdPeOutside);
    if (!resources.holds(offset, DirectoryHeaderSize))
        return outside;
    // Named entries come before numbered ones, so the loop starts after them. The count of two u16
    // fields can reach 131070, which MostEntries caps.
    const std::size_t named = *resources.u16(offset + 12);
    const std::size_t count = named + *resources.u16(offset + 14);
    if (count > MostEntries || !resources.holds(offset + DirectoryHeaderSize, count * DirectoryEntrySize))
        return outside;
    std::vector<Entry> entries;
    for (std::size_t i = named; i < count; ++i) {
        const std::size_t at = offset + DirectoryHeaderSize + i * DirectoryEntrySize;
        const std::uint32_t target = *resources.u32(at + 4);
        // The first field is the entry's number. Clearing the high bit of the second gives the
        // offset from the resource directory's start.
        entries.push_back({*resources.u32(at), target & ~SubdirectoryBit, (target & SubdirectoryBit) != 0});
    }
    return entries;
}

// Whether a Windows language id (primary language in the low 10 bits,
// sublanguage above) is the one of our display language.
bool isDisplayLanguage(std::uint32_t langId, int language)
{
    constexpr std::uint32_t English = 0x09;
    constexpr std::uint32_t Chinese = 0x04;
    const std::uint32_t primary = langId & 0x3FF;
    // For example, 0x0804 gives primary 4 and sub 2 (simplified), 0x0404 gives sub 1
    // (traditional), and 0x0409 gives English. Sub 0, no sublanguage, counts as simplified as
    // well.
    const std::uint32_t sub = langId >> 10;
    // Chinese sublanguages: 2 People's Republic and 4 Singapore write
    // simplified characters, 1 Taiwan, 3 Hong Kong, 5 Macao and 31
    // (traditional, no region) write traditional ones.
    const bool simplified = sub == 2 || sub == 4 || sub == 0;
    // Language 0, or any other unknown number, matches nothing, so the caller falls back to the
    // first language entry.
    switch (language) {
    case 1:
        return primary == Chinese && simplified;
    case 2:
        return primary == English;
    case 3:
        return primary == Chinese && !simplified;
    default:
        return false;
    }
}

// A string of the block as UTF-8: up to its first NUL, cut to `maxCharacters`.
std::optional<std::string> utf8Text(const Bytes& block, std::size_t at, std::size_t units, std::size_t maxCharacters)
{
    // `units` counts UTF-16 units, and `characters` counts code points. A surrogate pair advances
    // i twice but counts once. The loop stops at maxCharacters, so 300 units with a maximum of 253
    // give 253 characters. readBlock has already checked that every unit lies in the block.
    std::string text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < units && characters < maxCharacters; ++i, ++characters) {
        char32_t c = *block.u16(at + 2 * i);
        if (c == 0)
            break;
        // A lone low surrogate fails. So does a high surrogate not followed by a low one,
        // including a high surrogate as the last unit, where the missing partner reads as 0.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            const char32_t low = i + 1 < units ? *block.u16(at + 2 * (i + 1)) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // For example, D83D DE00 combines to 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        }
        // Each code point is written as 1, 2, 3 or 4 UTF-8 bytes according to its range.
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// The 16 strings of block `blockId` into `texts`.
std::optional<UserMessage> readBlock(std::string_view data, std::uint32_t blockId, std::size_t maxCharacters,
                                     std::map<int, std::string>& texts)
{
    // A block is 16 counted strings in a row. Each is a u16 length followed by that many UTF-16
    // units, with no terminator, and a length of 0 marks an empty string.
    const Bytes block(data);
    std::size_t at = 0;
    for (int index = 0; index < StringsPerBlock; ++index) {
        const std::optional<std::uint16_t> units = block.u16(at);
        if (!units || !block.holds(at + 2, std::size_t(*units) * 2))
            return damaged(IdPeStringBlock, IdPeCutShort);
        // For example, block 13 at index 4 is id 196, and block 1 holds ids 0 to 15. The caller
        // never passes block 0, so blockId - 1 cannot wrap.
        const int id = static_cast<int>(blockId - 1) * StringsPerBlock + index;
        const std::optional<std::string> text = utf8Text(block, at + 2, *units, maxCharacters);
        if (!text)
            return UserMessage{IdPeNotUtf16, {id}};
        // Empty strings are not stored, so the pack simply lacks those ids.
        if (!text->empty())
            texts.emplace(id, *text);
        // The step uses the full length even when the text stopped early at a NUL or at
        // maxCharacters.
        at += 2 + std::size_t(*units) * 2;
    }
    return std::nullopt;
}

}  // namespace

// Only the two-byte "MZ" start is tested; readPeStringTable does all further checking.
bool isWindowsLibrary(std::string_view bytes) { return bytes.starts_with("MZ"); }

std::variant<std::map<int, std::string>, UserMessage> readPeStringTable(std::string_view bytes, int language,
                                                                        std::size_t maxCharacters)
{
    const Bytes file(bytes);
    auto headers = readHeaders(file);
    if (auto* why = std::get_if<UserMessage>(&headers))
        return std::move(*why);
    const Headers& h = std::get<Headers>(headers);
    // A file without a resource directory is reported as having no string table.
    if (h.resourceRva == 0 || h.resourceSize == 0)
        return UserMessage{IdPeNoStringTable};

    const Image image(file, h.sections);
    // Directory offsets count from the resource directory's start and may
    // reach to the end of its section.
    const std::optional<std::string_view> resourceBytes = image.from(h.resourceRva);
    // The directory must begin inside a section's file data.
    if (!resourceBytes)
        return damaged(IdPeResourceDirectory, IdPeOutside);
    const Bytes resources(*resourceBytes);

    // The string table is reached through three levels: the type (6), then each block id, then
    // each language, which leads to a data entry.
    auto types = directoryEntries(resources, 0);
    if (auto* why = std::get_if<UserMessage>(&types))
        return std::move(*why);
    const auto& typeList = std::get<std::vector<Entry>>(types);
    // Type 6 must be a subdirectory; a leaf at this level does not count.
    const auto strings = std::find_if(typeList.begin(), typeList.end(),
                                      [](const Entry& e) { return e.id == RtString && e.subdirectory; });
    if (strings == typeList.end())
        return UserMessage{IdPeNoStringTable};

    auto blocks = directoryEntries(resources, strings->offset);
    if (auto* why = std::get_if<UserMessage>(&blocks))
        return std::move(*why);
    std::map<int, std::string> texts;
    for (const Entry& block : std::get<std::vector<Entry>>(blocks)) {
        // Leaves and block ids outside 1 to 4096 are skipped, not refused.
        if (!block.subdirectory || block.id == 0 || block.id > LastBlock)
            continue;
        auto languages = directoryEntries(resources, block.offset);
        if (auto* why = std::get_if<UserMessage>(&languages))
            return std::move(*why);
        const auto& list = std::get<std::vector<Entry>>(languages);
        const auto leaf = [](const Entry& e) { return !e.subdirectory; };
        // The display language is preferred, and otherwise the first leaf of any language is used.
        // A block with no leaf is skipped.
        auto chosen = std::find_if(list.begin(), list.end(),
                                   [&](const Entry& e) { return leaf(e) && isDisplayLanguage(e.id, language); });
        if (chosen == list.end())
            chosen = std::find_if(list.begin(), list.end(), leaf);
        if (chosen == list.end())
            continue;

        // A data entry holds the block's image address at 0 and its size at 4. The address is
        // relative to the image, so it goes through image.at, not through the resource bytes.
        if (!resources.holds(chosen->offset, DataEntrySize))
            return damaged(IdPeResourceDirectory, IdPeOutside);
        const std::optional<std::string_view> data =
            image.at(*resources.u32(chosen->offset), *resources.u32(chosen->offset + 4));
        if (!data)
            return damaged(IdPeStringBlock, IdPeOutside);
        // A damaged block ends the whole read, and texts gathered so far are dropped.
        if (auto why = readBlock(*data, block.id, maxCharacters, texts))
            return std::move(*why);
    }
    // A table whose strings are all empty counts as having no string table.
    if (texts.empty())
        return UserMessage{IdPeNoStringTable};
    return texts;
}

}  // namespace kd72
