#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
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
// Blank lines and lines whose first character is '#' are comments. The text
// is everything after the first tab, up to the line end (CR LF or LF), and
// is cut to 253 characters. The first line of an id counts. A file that is
// not UTF-8 text (a binary, say) is no pack.
class LanguagePack {
public:
    static constexpr std::size_t MaxTextCharacters = 253;

    // nullopt when there is no such pack or the file is no pack.
    static std::optional<LanguagePack> load(const std::string& programDir, std::string_view name);
    // `fileName` is what messages about the pack call it.
    static std::optional<LanguagePack> parse(std::string_view text, std::string fileName = {});

    // The text of `id` to be shown: without control characters but the tab,
    // which a caption or a message cannot show. Empty when the pack does not
    // hold it.
    std::string text(int id) const;
    // The text of `id` exactly as the pack holds it.
    std::string heldText(int id) const;
    // The pack's file name, such as "english.dll".
    const std::string& fileName() const { return fileName_; }

private:
    std::map<int, std::string> texts_;
    std::string fileName_;
};

// The pack of language 1, 2 or 3 as loaded at start ("Chinese", "english",
// "Taiwan") and as named from the language menu ("chinese", "english",
// "taiwan"); empty for any other number.
std::string_view packNameAtStart(int language);
std::string_view packNameFromMenu(int language);

// Puts the pack's texts into the workspace: the vocabulary words and the
// table's column headers; rebuilds the APO, time-out and band
// select items keeping their selections; and rewrites the words already in
// the channel table into the pack's words. A pack word that cannot stand in
// a channel file is not used (the built-in word of ws.language stays);
// returns a message for each, naming the pack text and why.
std::vector<UserMessage> applyPack(const LanguagePack& pack, Workspace& ws);

}  // namespace kd72
