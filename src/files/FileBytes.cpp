// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <variant>

#include "base/MessageIds.h"
#include "files/IntegerText.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kd72 {

namespace fs = std::filesystem;

namespace {

std::string lastSystemError() { return std::generic_category().message(errno); }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads to the end in pieces, never holding more than one byte past the limit.
std::optional<UserMessage> readAll(std::FILE* file, const MessageArgument& name, std::size_t maxBytes,
                                   std::string& bytes)
{
    std::string result;
    char piece[64 * 1024];
    while (result.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof piece, maxBytes + 1 - result.size());
        const std::size_t got = std::fread(piece, 1, wanted, file);
        result.append(piece, got);
        if (got < wanted) {
            if (std::ferror(file))
                return UserMessage{IdFileCannotRead, {name}};
            break;
        }
    }
    if (result.size() > maxBytes)
        return UserMessage{IdFileTooLarge, {name, maxBytes / 1024}};
    bytes = std::move(result);
    return std::nullopt;
}

// Symbolic links a save follows before it gives up, as the system does.
constexpr int MaxLinksFollowed = 40;

// The file a save of `path` replaces or creates: `path` with its symbolic
// links followed, or why nothing may be saved there.
std::variant<fs::path, MessageArgument> saveTarget(fs::path target)
{
    for (int links = 0; links <= MaxLinksFollowed; ++links) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(target, ec);
        if (fs::is_symlink(status)) {
            const fs::path named = fs::read_symlink(target, ec);
            if (ec)
                return MessageArgument(ec.message());
            target = named.is_absolute() ? named : target.parent_path() / named;
            continue;
        }
        // A missing file, or one in a missing folder, is left to the creation of the new file to report.
        if (status.type() == fs::file_type::not_found || fs::is_regular_file(status))
            return target;
        if (ec)
            return MessageArgument(ec.message());
        return MessageArgument(UserMessage{IdNotRegularFile});
    }
    return MessageArgument(std::generic_category().message(ELOOP));
}

// Creates a file of a fresh name beside `target`; never reuses an existing one.
std::optional<std::string> createTemporary(const fs::path& target, FilePtr& file, fs::path& temporary)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp" + integerText(attempt));
        // "x": fail rather than open a file that is already there.
        file.reset(std::fopen(temporary.string().c_str(), "wbx"));
        if (file)
            return std::nullopt;
        if (errno != EEXIST)
            break;
    }
    return lastSystemError();
}

bool flushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifndef _WIN32
    if (fsync(fileno(file)) != 0)
        return false;
#endif
    return true;
}

}  // namespace

std::optional<UserMessage> readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return UserMessage{IdFileIsFolder, {path}};
    const FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return UserMessage{IdFileCannotOpen, {path, lastSystemError()}};
    return readAll(file.get(), path, maxBytes, bytes);
}

std::optional<UserMessage> readStandardInput(std::size_t maxBytes, std::string& bytes)
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    return readAll(stdin, UserMessage{IdStandardInput}, maxBytes, bytes);
}

std::optional<UserMessage> checkSaveTarget(const std::string& path)
{
    auto resolved = saveTarget(path);
    if (auto* refused = std::get_if<MessageArgument>(&resolved))
        return UserMessage{IdFileNotSaved, {path, std::move(*refused)}};
    return std::nullopt;
}

std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const auto failed = [&path](MessageArgument why) { return UserMessage{IdFileNotSaved, {path, std::move(why)}}; };

    auto resolved = saveTarget(path);
    if (auto* refused = std::get_if<MessageArgument>(&resolved))
        return failed(std::move(*refused));
    const fs::path& target = std::get<fs::path>(resolved);

    FilePtr file;
    fs::path temporary;
    if (auto error = createTemporary(target, file, temporary))
        return failed(UserMessage{IdNoFileInFolder, {*error}});

    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && flushToDisk(file.get());
    const std::string writeError = lastSystemError();
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(temporary, ec);
        return failed(writeError);
    }

    // A replaced file keeps its permissions.
    if (const auto status = fs::status(target, ec); !ec && fs::is_regular_file(status))
        fs::permissions(temporary, status.permissions(), ec);

    fs::rename(temporary, target, ec);
    if (ec) {
        const std::string renameError = ec.message();
        fs::remove(temporary, ec);
        return failed(renameError);
    }
    return std::nullopt;
}

}  // namespace kd72
