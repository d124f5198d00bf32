// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>

#include "base/MessageIds.h"
#include "locale/LanguagePack.h"
#include "locale/PeStringTable.h"
#include "support/MessagePrinting.h"
#include "support/TempFolder.h"

namespace kd72 {
namespace {

using namespace std::string_literals;
using Texts = std::map<int, std::string>;

// Libraries built from packs/resource-pack.rc by scripts/make-pack-fixtures.sh.
std::string fixture(int bits)
{
    return test::readBytes(std::string(KD72_SOURCE_DIR) + "/tests/locale/packs/resource-pack-" + std::to_string(bits) +
                           ".dll");
}

constexpr std::size_t MaxCharacters = LanguagePack::MaxTextCharacters;

Texts texts(const std::string& bytes, int language)
{
    // The limit is the same one LanguagePack applies, so the 600 entry is cut to it.
    auto read = readPeStringTable(bytes, language, MaxCharacters);
    // A refusal is reported as a test failure and gives an empty map, so the comparison that
    // follows fails too.
    if (const auto* why = std::get_if<UserMessage>(&read)) {
        ADD_FAILURE() << *why;
        return {};
    }
    return std::get<Texts>(read);
}

UserMessage refusal(const std::string& bytes)
{
    // Read as language 2. Cases that damage the file expect a message, never a table.
    auto read = readPeStringTable(bytes, 2, MaxCharacters);
    if (!std::holds_alternative<UserMessage>(read)) {
        ADD_FAILURE() << "read as a string table";
        return {};
    }
    return std::get<UserMessage>(read);
}

class PeStringTable : public ::testing::TestWithParam<int> {};

TEST_P(PeStringTable, TakesTheTextsAsWindowsLoadsThem)
{
    const std::string bytes = fixture(GetParam());
    // Both the 32-bit and the 64-bit fixtures must be recognised as libraries before their strings
    // are read.
    ASSERT_TRUE(isWindowsLibrary(bytes));
    const Texts english = texts(bytes, 2);
    const Texts expected = {
        {1, "&About"},
        {34, "OFF"},
        {35, "ON"},
        {36, "High"},
        {37, "Low"},
        {40, "before"},  // up to the first NUL
        {41, "radio \xF0\x9F\x93\xBB ok"},
        {42, "line one\nline two"},
        {74, "Wide"},
        {75, "Narrow"},
        {78, "Comp"},
        {79, "scrambler"},
        {200, "Schnell"},  // held in German and French only: the first listed
        {600, std::string(MaxCharacters, 'L')},
    };
    EXPECT_EQ(english, expected);
}

TEST_P(PeStringTable, EachBlockInThePacksLanguageWhereItHasOne)
{
    const std::string bytes = fixture(GetParam());
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {1, "关于(&A)", "禁用", ""},
        {2, "&About", "OFF", "High"},
        {3, "關於(&A)", "關閉", ""},
        // No language of ours: the first listed, Traditional Chinese for
        // these blocks, so 36 (in English only) is not there.
        {0, "關於(&A)", "關閉", ""},
    };
    for (const auto& [language, about, off, high] : cases) {
        // read is a non-const copy, so operator[] on an id it lacks inserts an empty text, which
        // the empty expected strings match.
        Texts read = texts(bytes, language);
        EXPECT_EQ(read[1], about) << language;
        EXPECT_EQ(read[34], off) << language;
        EXPECT_EQ(read[36], high) << language;
        EXPECT_EQ(read[74], "Wide") << language;
    }
}

// Every case runs on both the PE32 and the PE32+ fixture.
INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, PeStringTable, ::testing::Values(32, 64),
                         [](const auto& info) { return "Pe" + std::to_string(info.param); });

std::uint32_t u32(const std::string& bytes, std::size_t at)
{
    // The first byte is the least significant, for example bytes 01 02 03 04 read as 0x04030201.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    // Writes little-endian, the order u32 reads.
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    // Low half first, which keeps the whole 32-bit value little-endian.
    put16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Where the fields a damaged copy changes stand in the 32-bit fixture.
struct Places {
    std::size_t pe;            // "PE\0\0"
    std::size_t optional;      // the optional header
    std::size_t resourceRva;   // the resource table's entry among the data directories
    std::size_t resourceRoot;  // the root resource directory in the file
};

Places places(const std::string& bytes)
{
    Places p{};
    // Offset 0x3C holds the file offset of the PE signature. The optional header follows the
    // 4-byte signature and the 20-byte file header.
    p.pe = u32(bytes, 0x3C);
    p.optional = p.pe + 24;
    // In a PE32 optional header the data directories start at offset 96. The resource directory is
    // entry 2, and each entry is 8 bytes.
    p.resourceRva = p.optional + 96 + 2 * 8;
    const std::uint32_t rva = u32(bytes, p.resourceRva);
    // The section table starts after the optional header, whose size is the 16-bit value at pe +
    // 20.
    const std::size_t sections =
        p.optional + (static_cast<unsigned char>(bytes[p.pe + 20]) | static_cast<unsigned char>(bytes[p.pe + 21]) << 8);
    // Walks the 40-byte section headers and takes the first whose virtual range, from its address
    // at +12 for the size at +16, holds the resource RVA. The file offset is that section's
    // raw-data offset at +20 plus the distance into it. If none matches, resourceRoot stays 0.
    for (std::size_t s = sections; s + 40 <= bytes.size(); s += 40) {
        const std::uint32_t va = u32(bytes, s + 12);
        if (rva >= va && rva < va + u32(bytes, s + 16)) {
            p.resourceRoot = u32(bytes, s + 20) + (rva - va);
            break;
        }
    }
    return p;
}

std::string replaced(std::string bytes, std::string_view from, std::string_view to)
{
    const std::size_t at = bytes.find(from);
    // Fails the case if the fixture lacks the pattern, and then returns the bytes unchanged.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(DamagedPeStringTable, EveryDamageIsNamed)
{
    const std::string good = fixture(32);
    const Places at = places(good);
    // Each damage is applied to a fresh copy of the good file, so the cases do not add up.
    const auto changed = [&good](const std::function<void(std::string&)>& change) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    const UserMessage resourceOutside{IdPeOutside, {UserMessage{IdPeResourceDirectory}}};
    const std::pair<std::string, UserMessage> cases[] = {
        {good.substr(0, 40), {IdPeCutShort, {UserMessage{IdPePeHeader}}}},
        {changed([](std::string& b) { put32(b, 0x3C, 0xFFFFFFF0); }), {IdPeOutside, {UserMessage{IdPePeHeader}}}},
        {changed([&](std::string& b) { b[at.pe] = 'N'; }), {IdPeUnknownHeader}},
        {changed([&](std::string& b) { put16(b, at.optional, 0x107); }), {IdPeUnknownHeader}},
        {changed([&](std::string& b) { put16(b, at.pe + 20, 0xF000); }), {IdPeCutShort, {UserMessage{IdPePeHeader}}}},
        {changed([&](std::string& b) { put16(b, at.pe + 6, 0xFFFF); }),
         {IdPeCutShort, {UserMessage{IdPeSectionTable}}}},
        {changed([&](std::string& b) { put32(b, at.resourceRva, 0x7FFF0000); }), resourceOutside},
        {changed([&](std::string& b) { put16(b, at.resourceRoot + 14, 0xFFFF); }), resourceOutside},
        {changed([&](std::string& b) { put32(b, at.resourceRoot + 20, 0x80FFFFF0); }), resourceOutside},
        {changed([&](std::string& b) { put32(b, at.resourceRva + 4, 0); }), {IdPeNoStringTable}},
        // The string table's type entry names another type (5, dialogs).
        {changed([&](std::string& b) { put32(b, at.resourceRoot + 16, 5); }), {IdPeNoStringTable}},
        // "OFF" claims more characters than its block holds.
        {replaced(good, "\x03\0O\0F\0F\0"s, "\xFF\x7FO\0F\0F\0"s), {IdPeCutShort, {UserMessage{IdPeStringBlock}}}},
        // The radio's high surrogate without its low one.
        {replaced(good, "\x3D\xD8\xFB\xDC"s,
                  "\x3D\xD8"
                  "a\0"s),
         {IdPeNotUtf16, {41}}},
    };
    for (const auto& [bytes, why] : cases)
        EXPECT_EQ(refusal(bytes), why);
}

TEST(DamagedPeStringTable, AFileCutShortAnywhereIsRefused)
{
    for (const int bits : {32, 64}) {
        const std::string good = fixture(bits);
        // Every length from 0 up to one byte short of the full file, for both fixtures, must be
        // refused rather than read.
        for (std::size_t size = 0; size < good.size(); ++size) {
            const auto read = readPeStringTable(std::string_view(good).substr(0, size), 2, MaxCharacters);
            EXPECT_TRUE(std::holds_alternative<UserMessage>(read)) << bits << "-bit file cut to " << size << " bytes";
        }
    }
}

TEST(ResourceLibraryPack, IsReadLikeATextPack)
{
    test::TempFolder folder;
    test::writeBytes(folder.file("english.dll"), fixture(32));
    // find reports a pack or a refusal, and for a good library only the pack.
    const LanguagePack::Found found = LanguagePack::find(folder.path().string(), "english");
    ASSERT_TRUE(found.pack);
    EXPECT_FALSE(found.refusal);
    EXPECT_EQ(found.pack->text(34), "OFF");
    EXPECT_EQ(found.pack->text(1), "&About");

    // Under the Traditional Chinese name the same file gives that language.
    test::writeBytes(folder.file("Taiwan.dll"), fixture(64));
    // The same resources read under the Taiwan name give the Traditional Chinese block, and here
    // the 64-bit fixture is the one that is read.
    EXPECT_EQ(LanguagePack::load(folder.path().string(), "taiwan")->text(34), "關閉");
}

TEST(ResourceLibraryPack, AFileThatIsNoPackSaysWhy)
{
    test::TempFolder folder;
    const std::string cut = fixture(32).substr(0, 1000);
    test::writeBytes(folder.file("english.dll"), cut);
    test::writeBytes(folder.file("Chinese.dll"), "34\t\xBD\xFB\xD3\xC3\n");  // code page 936, not UTF-8

    const LanguagePack::Found damaged = LanguagePack::find(folder.path().string(), "english");
    EXPECT_FALSE(damaged.pack);
    ASSERT_TRUE(damaged.refusal);
    // The refusal wraps the file's path together with the same reason readPeStringTable gives for
    // the cut bytes.
    EXPECT_EQ(*damaged.refusal, (UserMessage{IdPackDamaged, {folder.file("english.dll"), refusal(cut)}}));

    const LanguagePack::Found notText = LanguagePack::find(folder.path().string(), "chinese");
    ASSERT_TRUE(notText.refusal);
    // A file that is neither a library nor UTF-8 text is refused as no pack.
    EXPECT_EQ(*notText.refusal, (UserMessage{IdPackDamaged, {folder.file("Chinese.dll"), UserMessage{IdNotAPack}}}));

    // A missing file gives neither a pack nor a refusal, which keeps absence apart from damage.
    const LanguagePack::Found missing = LanguagePack::find(folder.path().string(), "taiwan");
    EXPECT_FALSE(missing.pack);
    EXPECT_FALSE(missing.refusal);
}

}  // namespace
}  // namespace kd72
