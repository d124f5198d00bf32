// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PortLock.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

constexpr std::string_view DevPrefix = "/dev/";

bool alive(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Both the binary-free ASCII form "      1234\n" and "1234\n<name>\n" start
// with the PID after optional blanks.
long pidInFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return 0;
    std::string text;
    std::getline(file, text);
    const auto start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    long pid = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), pid);
    return pid;
}

std::string decimal(long value)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::string lockFileName(const std::string& device)
{
    std::string name = device.starts_with(DevPrefix) ? device.substr(DevPrefix.size()) : device;
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return "LCK.." + name;
}

PortLock::PortLock(std::string device, const std::string& lockDir)
    : device_(std::move(device)), path_(lockDir + "/" + lockFileName(device_))
{
}

PortLock::~PortLock() { release(); }

long PortLock::holder() const
{
    const long pid = pidInFile(path_);
    return alive(pid) ? pid : 0;
}

std::optional<UserMessage> PortLock::acquire()
{
    if (held_)
        return std::nullopt;
    if (const long pid = holder())
        return UserMessage{IdPortHeldByProcess, {device_, pid}};
    unlink(path_.c_str());  // stale: its owner is gone
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return UserMessage{IdPortHeldByLockFile, {device_, path_}};
        return std::nullopt;
    }
    std::string text = decimal(getpid());
    text = std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    held_ = written;
    if (!written)
        unlink(path_.c_str());
    return std::nullopt;
}

void PortLock::release()
{
    if (!held_)
        return;
    if (pidInFile(path_) == getpid())
        unlink(path_.c_str());
    held_ = false;
}

}  // namespace kd72
