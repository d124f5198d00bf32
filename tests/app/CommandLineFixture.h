// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "files/ChannelFileWriter.h"
#include "files/TextFile.h"
#include "model/Workspace.h"

namespace kd72::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The program copied into a folder of its own, so that no settings file of
// another run changes the port mode or the language.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kd72-cli-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        program = (dir / "kd72").string();
        fs::copy_file(KD72_BINARY, program);
    }
    // The simulated radio ends first: it may be saving its image into the folder.
    void TearDown() override
    {
        sim.reset();
        fs::remove_all(dir);
    }

    std::string path(const char* name) const { return (dir / name).string(); }

    // Starts `kd72 sim` and returns its pseudo-terminal.
    std::string startSim(std::vector<std::string> options = {})
    {
        std::vector<std::string> args{program, "sim", "--image", path("radio.img")};
        args.insert(args.end(), options.begin(), options.end());
        sim = std::make_unique<ChildProcess>(args, path("sim.err"));
        return sim->firstLine();
    }

    std::optional<int> run(std::vector<std::string> args, const std::string& input = {})
    {
        args.insert(args.begin(), program);
        return ChildProcess(args, path("run.err"), input).wait();
    }

    // The bytes of a channel file in Simplified Chinese with one channel.
    static std::string channelFile()
    {
        Workspace ws;
        ws.language = 1;
        ws.table.setRow(
            1, {"", "438.50000", "禁用", "438.50000", "禁用", "高功率", "宽带", "启用", "禁用", "启用", "禁用"});
        return std::get<std::string>(encodeTextLines(channelFileLines(ws)));
    }

    fs::path dir;
    std::string program;
    std::unique_ptr<ChildProcess> sim;
};

// Settings with band 1 (400-470 MHz) in force and English messages.
class ChannelExchangeTest : public CommandLineTest {
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        fs::copy_file(fs::path(KD72_SOURCE_DIR) / "packs" / "english.dll", dir / "english.dll");
        std::ofstream(path("myini.ini"), std::ios::binary)
            << "[open]\r\nlang=2\r\n[LIST1_RX]\r\nListCount=1\r\ncombo0=400-470MHz\r\nlistnow=0\r\n";
    }

    // Runs the program with its standard output in `out`.
    std::optional<int> runInto(const std::vector<std::string>& args, const char* out)
    {
        std::string command = "exec '" + program + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " > '" + path(out) + "'";
        return ChildProcess({"/bin/sh", "-c", command}, path("run.err")).wait();
    }

    // The 199 channel lines of a channel file.
    std::string channelLines(const char* file)
    {
        const std::string text = contents(path(file));
        std::size_t at = 0;
        for (int line = 1; line < 25 && at != std::string::npos; ++line)
            at = text.find('\n', at) + 1;
        return text.substr(at);
    }
};

}  // namespace kd72::test
