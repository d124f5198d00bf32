// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "base/UserMessage.h"

namespace kd72 {

// What one command line asks for.
struct CommandLineArgs {
    enum class Verb { Read, Write, Sim, Export, Import, Pack, Ports };

    Verb verb = Verb::Read;
    std::string port;  // read, write: COM1..COM4, a device path or "sim"
    bool singleHead = false;
    bool fast = false;
    std::optional<int> language;          // read, import: --lang 0..3
    std::string file;                     // read: -o OUT; write, export, import: IN; pack: --to-text FILE
    std::string output;                   // export, import: -o OUT
    std::optional<std::string> password;  // write: six digits
    bool verify = false;                  // write: read back and compare
    bool strict = false;                  // write: refuse frequencies outside the band
    std::string image;                    // sim: memory image file
    bool pace = false;                    // sim: bytes take their 9600-baud time
    bool skipBad = false;                 // import: the usable lines even when others are not
    bool renumber = false;                // import: channels from 1 in file order
    bool replace = false;                 // import: a new file, not the set-up of the one there

    bool operator==(const CommandLineArgs&) const = default;
};

// Why the arguments make no command.
struct UsageError {
    UserMessage reason;
};

// argv[1] is the verb; the options may come in any order.
std::variant<CommandLineArgs, UsageError> parseCommandLine(const std::vector<std::string>& args);

}  // namespace kd72
