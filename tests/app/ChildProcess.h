// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kd72::test {

// A program run by a test, its standard output on a pipe, standard error
// kept in a file for failure messages. Its standard input is a pipe that
// holds `input` (at most the 64 KB a pipe buffers) and then ends.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& args, const std::string& errFile, const std::string& input = {})
    {
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            ::close(in[1]);
            dup2(out[1], STDOUT_FILENO);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0)
                dup2(err, STDERR_FILENO);
            std::vector<char*> argv;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
        ::close(in[0]);
        [[maybe_unused]] const ssize_t written = ::write(in[1], input.data(), input.size());
        ::close(in[1]);
    }

    ~ChildProcess()
    {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            ::close(out_);
    }

    // The first line of standard output; empty if none comes within `limit`.
    std::string firstLine(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::string line;
        char c = 0;
        pollfd in{out_, POLLIN, 0};
        while (poll(&in, 1, static_cast<int>(limit.count())) > 0 && ::read(out_, &c, 1) == 1 && c != '\n')
            line.push_back(c);
        return line;
    }

    // Everything it writes on standard output until it closes it, or until `limit`.
    std::string output(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::string text;
        char block[4096];
        pollfd in{out_, POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end && poll(&in, 1, static_cast<int>(limit.count())) > 0) {
            const ssize_t got = ::read(out_, block, sizeof block);
            if (got <= 0)
                break;
            text.append(block, static_cast<std::size_t>(got));
        }
        return text;
    }

    void signal(int number) { kill(pid_, number); }

    // The exit status, or nullopt while it still runs after `limit` (a hang).
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            } else if (std::chrono::steady_clock::now() > end) {
                return std::nullopt;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::optional<int> status_;
};

}  // namespace kd72::test
