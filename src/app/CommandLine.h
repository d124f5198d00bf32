// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kd72 {

// "read", "write", "sim", "export", "import", "pack" or "ports": the program
// then runs as a command, not a window.
bool isCommandLineVerb(std::string_view word);

// Runs `kd72 VERB ...`. Exit status 0 on success, 1 when the port or the
// transfer fails, a file cannot be saved or the output cannot be written, 2
// for a usage error or an input that cannot be read or converted. Messages go to standard error in the user's display
// language.
int runCommandLine(int argc, char** argv, const std::string& programDir);

// The program ends with `status` once its standard output is known to have
// arrived; when some of it was lost, it says so (in the user's display
// language) and ends with status 1 instead of 0.
int outputStatus(int status, const std::string& programDir);

struct UsageError;
// Says what is wrong and how the program is used, on standard error in the
// user's display language; returns the usage exit status.
int reportUsageError(const UsageError& error, const std::string& programDir);

struct UserMessage;
// The line that says the window cannot open and why (`why`), and that the
// commands work without it, in the user's display language.
std::string noDisplayMessage(const UserMessage& why, const std::string& programDir);
// Exit status when the window cannot open: the usage status.
inline constexpr int NoDisplayStatus = 2;

}  // namespace kd72
