// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryCopies.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "base/MessageIds.h"
#include "files/ChannelFileWriter.h"
#include "files/SafeSave.h"
#include "files/TextFile.h"

namespace kd72 {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CopyPrefix = "unsaved-";
constexpr std::string_view CopySuffix = ".r40";

// Process 1234 gives "unsaved-1234.r40".
std::string copyName(long pid) { return std::string(CopyPrefix) + std::to_string(pid) + std::string(CopySuffix); }

// The program number in a copy's name, or nullopt for any other file.
std::optional<long> copyOwner(std::string_view name)
{
    if (!name.starts_with(CopyPrefix) || !name.ends_with(CopySuffix))
        return std::nullopt;
    // The prefix and suffix cannot overlap, so this slice is only the text between them.
    // "unsaved-.r40" leaves it empty.
    const std::string_view digits = name.substr(CopyPrefix.size(), name.size() - CopyPrefix.size() - CopySuffix.size());
    long pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // "unsaved-12a.r40", "unsaved--5.r40" and "unsaved-0.r40" are all rejected, as is a number too
    // large for long.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// Signal 0 only checks whether the process exists. EPERM means it exists but belongs to another
// user, so it still counts as running.
bool running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

std::time_t writtenAt(const fs::path& file)
{
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    // A time that cannot be read gives 0, which sorts that copy last.
    if (ec)
        return 0;
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
}

}  // namespace

RecoveryCopies::RecoveryCopies(std::string folder, long pid)
    : folder_(std::move(folder)), pid_(pid), path_((fs::path(folder_) / copyName(pid_)).string())
{
}

std::optional<UserMessage> RecoveryCopies::keep(const Workspace& ws)
{
    // The result is either the encoded bytes or the index of the first line that cannot be
    // encoded.
    auto encoded = encodeTextLines(channelFileLines(ws));
    if (const auto* badLine = std::get_if<std::size_t>(&encoded))
        return UserMessage{IdUnencodableLine, {path_, *badLine}};
    std::string& bytes = std::get<std::string>(encoded);
    // Unchanged contents are not written again, so repeated calls cost no disk writes.
    if (bytes == kept_)
        return std::nullopt;
    std::error_code ec;
    // The unsaved channels are the user's own: the folder is for them alone.
    if (fs::create_directories(folder_, ec))
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (auto error = writeFileAtomically(path_, bytes))
        return error;
    // kept_ is recorded only after a successful write, so a failed write is tried again on the
    // next call.
    kept_ = std::move(bytes);
    return std::nullopt;
}

void RecoveryCopies::discard()
{
    std::error_code ec;
    fs::remove(path_, ec);
    // Clearing kept_ makes the next keep write the copy again, even with the same bytes.
    kept_.clear();
}

std::vector<RecoveryCopies::LeftBehind> RecoveryCopies::leftBehind() const
{
    std::vector<LeftBehind> found;
    std::error_code ec;
    // A missing or unreadable folder yields no entries, and iteration stops at the first error.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const auto owner = copyOwner(it->path().filename().string());
        if (owner && (*owner == pid_ || !running(*owner)) && it->is_regular_file(ec))
            found.push_back({it->path().string(), writtenAt(it->path())});
    }
    // Newest first. The sort is not stable, so copies with the same time come in no set order.
    std::sort(found.begin(), found.end(),
              [](const LeftBehind& a, const LeftBehind& b) { return a.written > b.written; });
    return found;
}

std::string recoveryFolder(const std::function<const char*(const char* name)>& environment)
{
    // XDG_DATA_HOME counts only when it is set and absolute; an empty or relative value is passed
    // over.
    if (const char* data = environment("XDG_DATA_HOME"); data && *data == '/')
        return (fs::path(data) / "kd72" / "recovery").string();
    const char* home = environment("HOME");
    // Without HOME, the folder is placed under the current folder.
    return (fs::path(home ? home : ".") / ".local" / "share" / "kd72" / "recovery").string();
}

}  // namespace kd72
