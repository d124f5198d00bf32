// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PortLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

constexpr std::string_view DevPrefix = "/dev/";
// A lock file without a PID may be one another program is still writing;
// only once it is this old is it taken for a leftover.
constexpr time_t UnfinishedLockSeconds = 10;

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

// Whether the lock at `path` is one nobody holds any more: its program is
// gone, or it never got a PID and is old.
bool isStale(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    const long pid = pidInFile(path);
    if (pid > 0)
        return !alive(pid);
    return std::time(nullptr) - status.st_mtime >= UnfinishedLockSeconds;
}

// Removes the stale lock at `path`. Programs of ours that find it stale at
// the same moment take turns under a lock on the folder, and each looks
// again in its turn: none removes the lock another has just taken.
void removeStale(const std::string& path, const std::string& lockDir)
{
    const int folder = ::open(lockDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    if (::flock(folder, LOCK_EX) == 0 && isStale(path))
        ::unlink(path.c_str());
    ::close(folder);
}

// A file in the lock folder holding our PID as the convention writes it
// ("      1234\n"); empty when the folder takes no file of ours.
std::string pidFile(const std::string& lockDir)
{
    std::string name = lockDir + "/.LCK.kd72.XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {};
    std::string text = decimal(getpid());
    text = std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text + "\n";
    const bool written =
        ::fchmod(fd, 0644) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0 || !written) {
        ::unlink(name.c_str());
        return {};
    }
    return name;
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

std::string deviceItself(const std::string& device)
{
    char resolved[PATH_MAX];
    return ::realpath(device.c_str(), resolved) ? std::string(resolved) : device;
}

PortLock::PortLock(std::string device, std::string lockDir) : device_(std::move(device)), lockDir_(std::move(lockDir))
{
}

PortLock::~PortLock() { release(); }

std::string PortLock::lockPath() const { return lockDir_ + "/" + lockFileName(deviceItself(device_)); }

long PortLock::holder() const
{
    const long pid = pidInFile(lockPath());
    return alive(pid) ? pid : 0;
}

std::optional<UserMessage> PortLock::acquire()
{
    if (held_)
        return std::nullopt;
    const std::string path = lockPath();
    const std::string ours = pidFile(lockDir_);
    if (ours.empty())
        return std::nullopt;
    // link() puts the finished file into place, or fails when a lock is there.
    std::optional<UserMessage> refused;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::link(ours.c_str(), path.c_str()) == 0) {
            held_ = true;
            path_ = path;
            break;
        }
        if (errno != EEXIST)
            break;
        if (const long pid = pidInFile(path); alive(pid)) {
            refused = UserMessage{IdPortHeldByProcess, {device_, pid}};
            break;
        }
        refused = UserMessage{IdPortHeldByLockFile, {device_, path}};
        if (!isStale(path))
            break;
        removeStale(path, lockDir_);
    }
    ::unlink(ours.c_str());
    return held_ ? std::nullopt : refused;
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
