// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace kd72::test {

// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test.
class TempFolder {
public:
    // The folder name carries one std::random_device number, so tests running side by side get
    // different folders; create_directories throws std::filesystem::filesystem_error if the folder
    // cannot be made.
    TempFolder()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("kd72-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    // Owner permissions are added back first so that a folder a test made read-only or unreadable
    // can still be removed; both calls take an error_code, so a failure is ignored instead of
    // thrown from the destructor.
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted because each copy's destructor would remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only joins the name to the folder; nothing is created until something writes the file.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Creates or truncates the file and writes the bytes unchanged; the unnamed stream closes at the
// end of the statement, so the bytes are on disk when the call returns.
inline void writeBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file gives an empty string, since the failed stream makes both iterators equal at
// once.
inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kd72::test
