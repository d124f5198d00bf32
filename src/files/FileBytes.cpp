#include "files/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "base/MessageIds.h"
#include "files/IntegerText.h"

#ifndef _WIN32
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
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return UserMessage{IdFileCannotOpen, {path, lastSystemError()}};
    bytes.assign(maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return UserMessage{IdFileCannotRead, {path}};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return UserMessage{IdFileTooLarge, {path, maxBytes / 1024}};
    }
    return std::nullopt;
}

std::optional<UserMessage> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const fs::path target(path);
    const auto failed = [&path](MessageArgument why) { return UserMessage{IdFileNotSaved, {path, std::move(why)}}; };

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
