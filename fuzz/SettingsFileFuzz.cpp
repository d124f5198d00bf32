// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: whatever it holds, the settings read from it must be
// written and read back unchanged, since the program rewrites it at exit.

#include "RoundTrip.h"
#include "files/SettingsFile.h"

using namespace kd72;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Settings read = settingsFromBytes(fuzz::asText(data, size));
    const auto written = encodeTextLines(settingsLines(read));
    if (!std::holds_alternative<std::string>(written))
        fuzz::fail("settings read from a file cannot be written");
    if (settingsFromBytes(std::get<std::string>(written)) != read)
        fuzz::fail("written settings read back differently");
    return 0;
}
