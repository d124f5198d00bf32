#pragma once

#include <optional>
#include <string>

#include "locale/LanguagePack.h"
#include "locale/NoticeTexts.h"

namespace kd72 {

// Texts of the command line's own messages, by pack id.
enum CommandLineTextId : int {
    IdUsageError = 210,
    IdFileUnreadable = 211,
    IdFileNotSaved = 212,
    IdTransferCancelled = 213,
    IdSimulatorFailed = 214,
};

// The command line's messages in the user's display language: from the pack
// of that language where it holds the text, else built in.
class CommandLineTexts {
public:
    CommandLineTexts(const std::string& programDir, int language);

    std::string text(int id) const;
    const NoticeTexts& notices() const { return notices_; }

private:
    int language_;
    std::optional<LanguagePack> pack_;
    NoticeTexts notices_;
};

}  // namespace kd72
