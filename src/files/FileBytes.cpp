// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/MessageIds.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kd72 {

namespace fs = std::filesystem;

namespace {

// Called straight after fopen fails, before any other call can change errno.
std::string lastSystemError() { return std::generic_category().message(errno); }

struct FileCloser {
    // Closes the file on every return from readFileBytes, the error returns included.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads to the end in pieces, never holding more than one byte past the limit.
std::optional<UserMessage> readAll(std::FILE* file, const MessageArgument& name, std::size_t maxBytes,
                                   std::string& bytes)
{
    std::string result;
    char piece[64 * 1024];
    // Each read asks for at most the bytes still allowed plus one, so `result` never grows past
    // maxBytes + 1. With maxBytes 100 and 100 bytes held, `wanted` is 1; if that byte comes, the
    // size is 101 and the loop ends with the file refused.
    while (result.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof piece, maxBytes + 1 - result.size());
        const std::size_t got = std::fread(piece, 1, wanted, file);
        result.append(piece, got);
        // A short read is either the end of the input or an error; ferror tells them apart.
        if (got < wanted) {
            if (std::ferror(file))
                return UserMessage{IdFileCannotRead, {name}};
            break;
        }
    }
    if (result.size() > maxBytes)
        return UserMessage{IdFileTooLarge, {name, maxBytes / 1024}};
    // `bytes` is set only on success; after a failure the caller's string is untouched.
    bytes = std::move(result);
    return std::nullopt;
}

}  // namespace

std::optional<UserMessage> readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    std::error_code ec;
    // A folder gets its own message. If its status cannot be read, fopen reports the failure
    // instead.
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
    // Windows opens standard input in text mode; binary mode keeps CR LF pairs and 0x1A bytes as
    // they are.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    return readAll(stdin, UserMessage{IdStandardInput}, maxBytes, bytes);
}

}  // namespace kd72
