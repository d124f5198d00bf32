// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

struct Workspace;

// A language pack: the numbered texts of one display language, in the file
// <name>.dll (the name matched without regard to case) beside the program,
// or else in the installed data folder (see dataFolders).
//
// The file is plain UTF-8 text, one text per line:
//     <id><TAB><text>
// Blank lines and lines whose first character is '#' are comments, and so
// is a line whose number is not 0 to MaxTextNumber. The text
// is everything after the first tab, up to the line end (CR LF or LF), and
// is cut to 253 characters. The first line of an id counts. A file that is
// not UTF-8 text (a binary, say) is no pack.
//
// A pack made for the Windows program is a resource library instead; its
// string table holds the texts (see PeStringTable.h).
class LanguagePack {
public:
    static constexpr std::size_t MaxTextCharacters = 253;
    // Text packs are a few kilobytes; a resource library may carry more than texts.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    // Text numbers run to this, as in the string tables of Windows libraries;
    // a line with a larger number is no text of a pack.
    static constexpr int MaxTextNumber = 65535;

    // What looking for a pack found: the pack; nothing when there is no such
    // file; or why the file there is no pack.
    struct Found;
    static Found find(const std::string& programDir, std::string_view name);
    // nullopt when there is no such pack or the file is no pack.
    static std::optional<LanguagePack> load(const std::string& programDir, std::string_view name);
    // A resource library (its texts in `language`, see packLanguage, where it
    // holds several) or a text pack; why the bytes are neither. `fileName`
    // is what messages about the pack call it.
    static std::variant<LanguagePack, UserMessage> read(std::string_view bytes, int language,
                                                        std::string fileName = {});
    // A text pack.
    static std::optional<LanguagePack> parse(std::string_view text, std::string fileName = {});

    // The text of `id` to be shown: without control characters but the tab,
    // which a caption or a message cannot show. Empty when the pack does not
    // hold it.
    std::string text(int id) const;
    // The text of `id` exactly as the pack holds it.
    std::string heldText(int id) const;
    // Every text the pack holds, by number, exactly as it holds them.
    const std::map<int, std::string>& texts() const { return texts_; }
    // The pack's file name, such as "english.dll".
    const std::string& fileName() const { return fileName_; }

private:
    std::map<int, std::string> texts_;
    std::string fileName_;
};

struct LanguagePack::Found {
    std::optional<LanguagePack> pack;
    std::optional<UserMessage> refusal;  // names the file
};

// The pack of language 1, 2 or 3 as loaded at start ("Chinese", "english",
// "Taiwan") and as named from the language menu ("chinese", "english",
// "taiwan"); empty for any other number.
std::string_view packNameAtStart(int language);
std::string_view packNameFromMenu(int language);
// The display language a pack name stands for, its letter case aside: 1
// for "Chinese", 2 "english", 3 "Taiwan"; 0 for any other name.
int packLanguage(std::string_view name);

// Puts the pack's texts into the workspace: the vocabulary words and the
// table's column headers; rebuilds the APO, time-out and band
// select items keeping their selections; and rewrites the words already in
// the channel table into the pack's words. A pack word that cannot stand in
// a channel file is not used (the built-in word of ws.language stays);
// returns a message for each, naming the pack text and why.
std::vector<UserMessage> applyPack(const LanguagePack& pack, Workspace& ws);

}  // namespace kd72
