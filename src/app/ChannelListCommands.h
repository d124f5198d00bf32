// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kd72 {

class CommandLineTexts;
struct CommandLineArgs;
struct Settings;

// `kd72 export`: the channels of a channel file as a CSV file.
int exportCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir);

// `kd72 import`: the channels of a CSV file into a channel file. Writes
// nothing while a line cannot be used, unless told to skip such lines; the
// set-up of a channel file already there stays, unless told to replace it.
int importCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir);

}  // namespace kd72
