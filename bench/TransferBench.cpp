// SPDX-License-Identifier: GPL-3.0-or-later

// Full read and write of the simulated radio over a pseudo-terminal, as a
// user would run them: `kd72 sim --pace` on one side, `kd72 read|write` on the
// other. Prints wall time, the program's CPU time and the ratio to what the
// 9600-baud line itself allows.
//
//   build/bench/TransferBench [path/to/kd72]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bytes on the line, both ways, for each exchange of a transfer without repeats.
constexpr int HandshakeBytes = 8 + 9;
// Each constant adds the bytes sent to the bytes received for one exchange, with nothing counted
// for repeats, so the limit is the fastest a transfer can be on a clean line.
constexpr int AcknowledgeBytes = 3 + 3;
constexpr int ReadBytes = 6 + 21;
constexpr int WriteBytes = 21 + 3;
constexpr int EndOfLinkBytes = 4;
constexpr int Channels = 199;
constexpr double PortResetSeconds = 0.3;
// Ten bit times per byte at 9600 baud, about 1.04 ms per byte.
constexpr double SecondsPerByte = 10.0 / 9600.0;

// Worked numbers: a read sums 17+6+27+4 = 54 common bytes and 201*27 = 5427 block bytes, 5481
// bytes in all, so 5481/960 ≈ 5.709 s plus 0.3 s gives about 6.01 s. A write sums 54 + 200*24 =
// 4854 bytes, about 5.36 s in all.
double lineLimit(bool write)
{
    const int common = HandshakeBytes + AcknowledgeBytes + ReadBytes + EndOfLinkBytes;  // band limits read
    // A write sends one block per channel and one more; a read fetches two blocks beyond the
    // channels.
    const int blocks = write ? Channels * WriteBytes + WriteBytes : (Channels + 2) * ReadBytes;
    return PortResetSeconds + (common + blocks) * SecondsPerByte;
}

// Runs args[0] with args as its argument list; when stdoutPipe is given, the child's standard
// output goes into a pipe whose read end is stored there. Returns -1 if the pipe cannot be made.
pid_t spawn(const std::vector<std::string>& args, int* stdoutPipe)
{
    int out[2] = {-1, -1};
    if (stdoutPipe && pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (stdoutPipe)
            dup2(out[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv does no PATH search, so args[0] must be a path; a child whose exec fails exits
        // with 127.
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (stdoutPipe) {
        // The parent drops its write end so that reads see end of file once the child exits.
        close(out[1]);
        *stdoutPipe = out[0];
    }
    return pid;
}

// Reads one byte at a time up to the newline, waiting at most 5 s for each byte; a timeout, end of
// file or read error ends the line early, so it comes back empty if nothing arrived.
std::string firstLine(int fd)
{
    std::string line;
    char c = 0;
    pollfd in{fd, POLLIN, 0};
    while (poll(&in, 1, 5000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

struct Measure {
    int status = -1;
    double wall = 0;
    double cpu = 0;
};

Measure runMeasured(const std::vector<std::string>& args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(args, nullptr);
    int raw = 0;
    rusage usage{};
    // The usage covers only this child, user and system time together; the wall time also includes
    // fork and exec.
    wait4(pid, &raw, 0, &usage);
    Measure m;
    m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // A child ended by a signal counts as status -1, which is reported as a failure.
    m.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef KD72_BINARY
    const std::string built = KD72_BINARY;
#else
    const std::string built = "./kd72";
#endif
    const std::string binary = argc > 1 ? argv[1] : built;
    // A folder of its own: no settings file of another run changes the mode.
    const fs::path dir = fs::temp_directory_path() / ("kd72-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string program = (dir / "kd72").string();
    fs::copy_file(binary, program, fs::copy_options::overwrite_existing);
    const std::string file = (dir / "bench.r40").string();

    int simOut = -1;
    // The simulator's first output line is the pseudo-terminal path that the transfers use as
    // their port.
    const pid_t sim = spawn({program, "sim", "--pace"}, &simOut);
    const std::string pty = firstLine(simOut);
    if (pty.empty()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }

    std::printf("%-6s %-8s %9s %9s %7s %11s %7s\n", "", "mode", "wall s", "CPU s", "CPU %", "line lim s", "ratio");
    int failures = 0;
    // The order matters: in each pace the write sends the bench.r40 that the read just before it
    // saved.
    for (const bool fast : {false, true}) {
        for (const bool write : {false, true}) {
            std::vector<std::string> args{program, write ? "write" : "read", "--port", pty};
            if (fast)
                args.push_back("--fast");
            if (write) {
                args.push_back(file);
            } else {
                args.push_back("-o");
                args.push_back(file);
            }
            const Measure m = runMeasured(args);
            const double limit = lineLimit(write);
            // A failed run still prints its row, marked FAILED, and makes the exit status 1.
            failures += m.status != 0;
            std::printf("%-6s %-8s %9.3f %9.3f %6.2f%% %11.3f %7.3f%s\n", write ? "write" : "read",
                        fast ? "fast" : "default", m.wall, m.cpu, 100 * m.cpu / m.wall, limit, m.wall / limit,
                        m.status == 0 ? "" : "  FAILED");
        }
    }
    // The simulator is stopped and reaped before its folder is removed.
    kill(sim, SIGTERM);
    waitpid(sim, nullptr, 0);
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
