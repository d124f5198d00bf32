// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

class CommandLineTexts;
struct CommandLineArgs;
struct Settings;
struct Workspace;

// What the commands share: their exit statuses, how they speak, and how
// they take their inputs.

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

// A headline on standard error, and below it, indented, the detail (if any)
// or each of the details.
void say(const std::string& headline, const std::string& detail);
void say(const std::string& headline, const std::vector<UserMessage>& details, const CommandLineTexts& texts);

// What messages call an input: its path, or standard input for "-".
MessageArgument inputName(const std::string& path);

// Reads an input once, so that a pipe or standard input ("-") works as a file does.
std::optional<UserMessage> readInput(const std::string& path, std::size_t maxBytes, std::string& bytes);

// The language a file is written in: --lang, else the user's display language.
int fileLanguage(const CommandLineArgs& args, const Settings& settings);

// A workspace in `language` with the band lists the user had. Says which
// words of the language's pack are not used.
std::unique_ptr<Workspace> makeWorkspace(const Settings& settings, int language, const std::string& programDir,
                                         const CommandLineTexts& texts);

// The channel file `path` (or standard input for "-") opened in the
// language it was saved under; null, having said why, when it cannot be.
std::unique_ptr<Workspace> openedChannelFile(const std::string& path, const Settings& settings,
                                             const CommandLineTexts& texts, const std::string& programDir);

}  // namespace kd72
