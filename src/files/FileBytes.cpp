#include "files/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "files/IntegerText.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kd72 {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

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

std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return quoted(path) + " is a folder, not a file.";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return quoted(path) + " cannot be opened: " + lastSystemError() + ".";
    bytes.assign(maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return quoted(path) + " cannot be read.";
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return quoted(path) + " is too large (more than " + integerText(maxBytes / 1024) +
               " KB) to be a file of this program.";
    }
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const fs::path target(path);
    const std::string failed = quoted(path) + " could not be saved: ";
    const std::string intact = " Any previous file of that name is unchanged.";

    FilePtr file;
    fs::path temporary;
    if (auto error = createTemporary(target, file, temporary))
        return failed + "no file can be created in its folder (" + *error + ")." + intact;

    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         flushToDisk(file.get());
    const std::string writeError = lastSystemError();
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(temporary, ec);
        return failed + writeError + "." + intact;
    }

    // A replaced file keeps its permissions.
    if (const auto status = fs::status(target, ec); !ec && fs::is_regular_file(status))
        fs::permissions(temporary, status.permissions(), ec);

    fs::rename(temporary, target, ec);
    if (ec) {
        const std::string renameError = ec.message();
        fs::remove(temporary, ec);
        return failed + renameError + "." + intact;
    }
    return std::nullopt;
}

}  // namespace kd72
