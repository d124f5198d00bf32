#include <cstdio>
#include <filesystem>

#include "app/CommandLine.h"

int main(int argc, char** argv)
{
    if (argc > 1 && kd72::isCommandLineVerb(argv[1])) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return kd72::runCommandLine(argc, argv, ec ? std::string(".") : exe.parent_path().string());
    }
    std::puts("usage: kd72 [read|write|sim] ...");
    return 0;
}
