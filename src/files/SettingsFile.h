// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/UserMessage.h"
#include "options/BandLists.h"

namespace kd72 {

// One band list as the settings file keeps it.
struct BandListSetting {
    std::vector<std::string> items;
    int selected = -1;  // -1: nothing selected

    bool operator==(const BandListSetting&) const = default;
};

// The user's choices kept from one run to the next in "myini.ini".
struct Settings {
    int com = 1;                                        // COM1 to COM4
    int commode = 13;                                   // 12 single-head, 13 dual-head
    int skin = 1;                                       // 1 to 3
    int lang = 1;                                       // 1 to 3; 0 when the file names no language of ours
    std::array<BandListSetting, BandListCount> bands;   // in BandList order
    std::string defaultPassword = "480713";             // what the password box falls back to
    std::string accessCode = "4B5237715A";              // the handshake's hex text
    std::array<std::string, 4> ports = defaultPorts();  // the device behind COM1 to COM4
    bool fastTransfer = false;
    bool verifyAfterWrite = false;  // a write is read back and compared

    static std::array<std::string, 4> defaultPorts();

    bool operator==(const Settings&) const = default;
};

// The settings at `path`; the default of every key that is missing, is not
// an integer where one is expected, or is out of its range. A missing or
// unreadable file gives all defaults.
Settings readSettings(const std::string& path);
// The same for the bytes of a settings file already read.
Settings settingsFromBytes(std::string_view bytes);

// Writes every key in the original order, then the sections [radio] and
// [ports], replacing the file atomically. Returns a message on failure; the
// previous file then stays as it was.
std::optional<UserMessage> writeSettings(const std::string& path, const Settings& settings);
// The lines writeSettings writes.
std::vector<std::string> settingsLines(const Settings& settings);

// Where the settings are kept: "myini.ini" beside the program when that file
// can be written (or created) and the program is not installed (see
// isInstalled), otherwise in the user's configuration folder,
// $XDG_CONFIG_HOME/kd72 or ~/.config/kd72.
std::string settingsFilePath(const std::string& programDir);

// Appends the kept items to the (empty, at start) band lists and selects.
void restoreBandLists(const Settings& settings, BandLists& bands);
// The band lists' items and selections as they are to be kept.
void keepBandLists(const BandLists& bands, Settings& settings);

}  // namespace kd72
