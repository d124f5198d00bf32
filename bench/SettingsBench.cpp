// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost of a hostile settings file: 1 MB of myini.ini holding about
// 210,000 keys, every band list claiming 1000 items, so that reading the
// file looks up some 4,000 values among them. Prints the time readSettings
// takes, the best of a few runs.
//
//   build/bench/SettingsBench

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

std::string hostileSettings()
{
    std::string text = "[open]\r\ncom=1\r\nlang=1\r\n";
    const char* sections[] = {"list1_rx", "list1_tx", "list2_rx", "list2_tx"};
    const char* counts[] = {"listcount", "list2count", "list3count", "list4count"};
    for (int list = 0; list < 4; ++list)
        text += std::string("[") + sections[list] + "]\r\n" + counts[list] + "=1000\r\n";
    text += "[filler]\r\n";
    for (int key = 0; text.size() < 1000 * 1024 - 16; ++key)
        text += "k" + std::to_string(key) + "=\r\n";
    return text;
}

}  // namespace

int main()
{
    const fs::path path = fs::temp_directory_path() / ("kd72-settings-bench-" + std::to_string(::getpid()) + ".ini");
    const std::string text = hostileSettings();
    std::ofstream(path, std::ios::binary) << text;
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const kd72::Settings settings = kd72::readSettings(path.string());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        if (settings.bands[0].items.size() != 1000)
            std::fprintf(stderr, "the band list did not come back with its 1000 items\n");
    }
    fs::remove(path);
    std::printf("hostile settings file (%zu KB): read in %.1f ms\n", text.size() / 1024, best);
    return 0;
}
