// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SafeSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "base/MessageIds.h"

namespace kd72 {

namespace fs = std::filesystem;

namespace {

std::string systemReason(int error) { return std::generic_category().message(error); }

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Symbolic links a save follows before it gives up, as the system does.
constexpr int MaxLinksFollowed = 40;
// The random part of a temporary file's name, and how often a new one is tried.
constexpr std::string_view RandomLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t RandomCharacters = 8;
constexpr int MaxNameAttempts = 100;

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The system's rule for protected symbolic links: in a folder that everyone
// may write to and only owners may delete from, a link is followed only when
// the one who follows it or the folder's owner owns it. Anyone could have
// planted any other link there.
bool mayFollow(const fs::path& link, const struct stat& linkStatus)
{
    struct stat folder {};
    if (::stat(folderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The file a save of `path` replaces or creates: `path` with its symbolic
// links followed, or why nothing may be saved there.
std::variant<fs::path, MessageArgument> saveTarget(fs::path target)
{
    for (int links = 0; links <= MaxLinksFollowed; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            // A missing file, or one in a missing folder, is left to the creation of the new file to report.
            if (errno == ENOENT || errno == ENOTDIR)
                return target;
            return MessageArgument(systemReason(errno));
        }
        if (S_ISREG(status.st_mode))
            return target;
        if (!S_ISLNK(status.st_mode))
            return MessageArgument(UserMessage{IdNotRegularFile});
        if (!mayFollow(target, status))
            return MessageArgument(UserMessage{IdLinkNotFollowed});
        std::error_code ec;
        const fs::path named = fs::read_symlink(target, ec);
        if (ec)
            return MessageArgument(ec.message());
        target = named.is_absolute() ? named : folderOf(target) / named;
    }
    return MessageArgument(systemReason(ELOOP));
}

// Temporary files of a save of `name` are ".<name>.tmp-" and random letters;
// older versions of the program numbered theirs (".<name>.tmp3").
std::string temporaryPrefix(const std::string& name) { return "." + name + ".tmp"; }

bool isTemporaryOf(std::string_view entry, const std::string& name)
{
    const std::string prefix = temporaryPrefix(name);
    if (!entry.starts_with(prefix) || entry.size() == prefix.size())
        return false;
    std::string_view rest = entry.substr(prefix.size());
    if (rest.front() != '-')
        return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    rest.remove_prefix(1);
    return rest.size() == RandomCharacters && std::all_of(rest.begin(), rest.end(), [](char c) {
               return RandomLetters.find(c) != std::string_view::npos;
           });
}

// Removes what saves of `name` that were killed left in the folder. A save
// under way holds a lock on its temporary file, which a killed one lost with
// its life; only files of the user or of the saved file's owner are touched.
void removeLeftovers(int folder, const std::string& name, uid_t fileOwner)
{
    std::vector<std::string> found;
    if (DIR* listing = ::fdopendir(::dup(folder))) {
        while (const dirent* entry = ::readdir(listing))
            if (isTemporaryOf(entry->d_name, name))
                found.emplace_back(entry->d_name);
        ::closedir(listing);
    }
    for (const std::string& leftover : found) {
        const Descriptor file(::openat(folder, leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {};
        if (!file || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
            (held.st_uid != ::geteuid() && held.st_uid != fileOwner) || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat named {};
        if (::fstatat(folder, leftover.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlinkat(folder, leftover.c_str(), 0);
    }
}

// Creates a file of a name no other save uses, beside the target, and locks
// it for as long as it is open; the creation mode is the user's usual one.
// Returns 0, or the system's error number.
int createTemporary(int folder, const std::string& name, Descriptor& file, std::string& temporary)
{
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, RandomLetters.size() - 1);
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        temporary = temporaryPrefix(name) + "-";
        for (std::size_t i = 0; i < RandomCharacters; ++i)
            temporary += RandomLetters[pick(random)];
        file.reset(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file) {
            ::flock(file.get(), LOCK_EX | LOCK_NB);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The new file gets the replaced one's permissions and, where this process
// may give it away (root), its owner; an owner may still keep a group of
// theirs. The set-user and set-group bits are not carried over to new bytes.
void keepOwnerAndMode(int fd, const struct stat& replaced)
{
    if (replaced.st_uid != ::geteuid() || replaced.st_gid != ::getegid()) {
        [[maybe_unused]] const bool kept = ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0 ||
                                           ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
    }
    ::fchmod(fd, replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX));
}

// The folder the new file goes into. One the user may write to but not
// list is still a folder to save in: then only what killed saves left there
// is not looked for.
int openFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Why no new file can be made in `folder` (the system's error number), or 0.
int folderRefusal(const fs::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

std::optional<UserMessage> checkSaveTarget(const std::string& path)
{
    auto resolved = saveTarget(path);
    if (auto* refused = std::get_if<MessageArgument>(&resolved))
        return UserMessage{IdFileNotSaved, {path, std::move(*refused)}};
    if (const int error = folderRefusal(folderOf(std::get<fs::path>(resolved))))
        return UserMessage{IdFileNotSaved, {path, UserMessage{IdNoFileInFolder, {systemReason(error)}}}};
    return std::nullopt;
}

std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const auto failed = [&path](MessageArgument why) { return UserMessage{IdFileNotSaved, {path, std::move(why)}}; };

    auto resolved = saveTarget(path);
    if (auto* refused = std::get_if<MessageArgument>(&resolved))
        return failed(std::move(*refused));
    const fs::path& target = std::get<fs::path>(resolved);
    const std::string name = target.filename().string();

    const Descriptor folder(openFolder(folderOf(target)));
    if (!folder)
        return failed(UserMessage{IdNoFileInFolder, {systemReason(errno)}});
    struct stat replaced {};
    const bool replacing =
        ::fstatat(folder.get(), name.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(replaced.st_mode);
    removeLeftovers(folder.get(), name, replacing ? replaced.st_uid : ::geteuid());

    Descriptor file;
    std::string temporary;
    if (const int error = createTemporary(folder.get(), name, file, temporary))
        return failed(UserMessage{IdNoFileInFolder, {systemReason(error)}});
    if (replacing)
        keepOwnerAndMode(file.get(), replaced);
    // Renamed while still open, and so locked: no other save takes it for a leftover.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 ||
        ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return failed(systemReason(error));
    }
    file.reset(-1);
    // The new name lasts only once the folder is on the disk as well.
    ::fsync(folder.get());
    return std::nullopt;
}

}  // namespace kd72
