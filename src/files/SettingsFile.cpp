// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "files/FileBytes.h"
#include "files/IniDocument.h"
#include "files/IntegerText.h"
#include "files/ProgramFolders.h"
#include "files/TextFile.h"
#include "options/BandLists.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kd72 {

namespace fs = std::filesystem;

namespace {

// Used both as the file name and as the name in damaged-line messages, so a decoding message about
// the settings names this file rather than its full path.
constexpr const char* SettingsFileName = "myini.ini";
// At most 1024 × 1024 bytes are read and decoded, and each line may hold up to 64 × 1024
// characters; the kept-line count stays unlimited.
constexpr TextFileLimits SettingsLimits{1024 * 1024, 64 * 1024};
// More items than anyone meets; a larger count is a damaged file.
constexpr int MaxBandItems = 1000;

// The keys of one band list, in BandList order.
struct BandKeys {
    // The section that holds one band list's keys.
    const char* section;
    // Key of the index of the selected item.
    const char* selected;
    // Key of the number of items.
    const char* count;
    // Item keys are this prefix joined with integerText of the position, counted from 0.
    const char* itemPrefix;
};
// Indexed by the list number 0 to BandListCount - 1, as settings.bands is; reading and writing use
// this one table, so a written file reads back under the same keys.
constexpr std::array<BandKeys, BandListCount> bandKeys{{
    {"list1_rx", "listnow", "listcount", "combo"},
    {"list1_tx", "list2now", "list2count", "com2bo"},
    {"list2_rx", "list3now", "list3count", "com3bo"},
    {"list2_tx", "list4now", "list4count", "com4bo"},
}};

// Position 0 to 3 is the key of Settings::ports[0] to [3], COM1 to COM4.
constexpr std::array<const char*, 4> portKeys{"com1", "com2", "com3", "com4"};

// `value` when `accepted` says so, otherwise `fallback`.
template <typename Accept>
int integerOr(const IniDocument& ini, const char* section, const char* key, int fallback, Accept accepted)
{
    // A missing key or one that is no integer gives an empty optional and so the fallback, just as
    // a rejected value does.
    const auto value = ini.integer(section, key);
    return value && accepted(*value) ? *value : fallback;
}

// Both ends are included; when high < low nothing is in range, which readBandList relies on for an
// empty list (0 to -1).
bool inRange(int value, int low, int high) { return value >= low && value <= high; }

bool isPassword(std::string_view text)
{
    // Exactly six ASCII digits, compared by byte, so the locale cannot widen what counts as a
    // digit.
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An access code must fit a frame, whose count byte says at most 255.
constexpr std::size_t MaxAccessCodeDigits = 2 * 255;

bool isAccessCode(std::string_view text)
{
    // Two hex digits per byte, so an odd count is refused; 510 digits make 255 bytes, the most a
    // frame's count byte allows.
    return !text.empty() && text.size() % 2 == 0 && text.size() <= MaxAccessCodeDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string upper(std::string text)
{
    // The cast to unsigned char keeps toupper defined for bytes above 0x7F; for example "4b5a"
    // becomes "4B5A".
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

BandListSetting readBandList(const IniDocument& ini, const BandKeys& keys)
{
    BandListSetting list;
    // A missing count or one outside 0 to 1000 reads as no items, so a damaged count cannot make
    // the loop run long or grow the list without end.
    const int count = integerOr(ini, keys.section, keys.count, 0, [](int n) { return inRange(n, 0, MaxBandItems); });
    // A missing item key still fills its position with DefaultBandText, so the list always has
    // exactly `count` items.
    for (int position = 0; position < count; ++position)
        list.items.push_back(
            ini.value(keys.section, keys.itemPrefix + integerText(position)).value_or(std::string(DefaultBandText)));
    // The selection is only taken when it indexes an existing item: with count 3, a stored 5 or -2
    // gives -1, and with count 0 every value gives -1.
    const int selected = ini.integer(keys.section, keys.selected).value_or(0);
    list.selected = inRange(selected, 0, count - 1) ? selected : -1;
    return list;
}

bool isWritable(const fs::path& path)
{
#ifdef _WIN32
    // Mode 2 asks for write permission only.
    return _access(path.string().c_str(), 2) == 0;
#else
    // Asks the system whether this process may write to the path; a missing path also gives false.
    return access(path.c_str(), W_OK) == 0;
#endif
}

fs::path userConfigFolder()
{
#ifdef _WIN32
    // An unset or empty APPDATA falls through to HOME.
    if (const char* appData = std::getenv("APPDATA"); appData && *appData)
        return fs::path(appData) / "kd72";
#else
    // Only an absolute XDG_CONFIG_HOME is used; an empty or relative value falls through to HOME.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "kd72";
#endif
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the current folder: ./.config/kd72.
    return fs::path(home ? home : ".") / ".config" / "kd72";
}

}  // namespace

// Also the initializer of Settings::ports, so a default Settings already names a device for each
// COM port.
std::array<std::string, 4> Settings::defaultPorts()
{
#ifdef _WIN32
    return {"COM1", "COM2", "COM3", "COM4"};
#else
    return {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3"};
#endif
}

Settings readSettings(const std::string& path)
{
    // Only a file is read: a pipe or a device of that name would hold up the start.
    std::error_code ec;
    std::string bytes;
    // When the path is no regular file or readFileBytes returns a failure, the bytes are cleared,
    // and empty bytes give all defaults.
    if (!fs::is_regular_file(path, ec) || readFileBytes(path, SettingsLimits.maxBytes, bytes))
        bytes.clear();
    return settingsFromBytes(bytes);
}

Settings settingsFromBytes(std::string_view bytes)
{
    // A damaged line costs only its own key: the rest of the user's choices
    // must survive, since the file is rewritten at exit.
    std::vector<std::string> lines;
    // With LeaveOut, decoding only fails for a file over the byte limit; that case is read as no
    // lines, so every key takes its default.
    if (decodeTextLines(SettingsFileName, bytes, SettingsLimits, lines, DamagedLines::LeaveOut))
        lines.clear();
    const IniDocument ini(lines);

    Settings s;
    // Each key starts from its default in `s`: for example "com=7" or a missing key leaves com at
    // 1.
    s.com = integerOr(ini, "open", "com", s.com, [](int v) { return inRange(v, 1, 4); });
    // Only the two values 12 and 13 are accepted; anything else keeps 13.
    s.commode = integerOr(ini, "open", "commode", s.commode, [](int v) { return v == 12 || v == 13; });
    s.skin = integerOr(ini, "open", "skin", s.skin, [](int v) { return inRange(v, 1, 3); });
    // A number that is no language of ours leaves no language chosen.
    s.lang = integerOr(ini, "open", "lang", s.lang, [](int) { return true; });
    if (!inRange(s.lang, 1, 3))
        s.lang = 0;
    for (int list = 0; list < BandListCount; ++list)
        s.bands[list] = readBandList(ini, bandKeys[list]);

    // A value that is not six digits keeps the default password instead of being taken in part.
    if (auto password = ini.value("radio", "defaultpassword"); password && isPassword(*password))
        s.defaultPassword = *password;
    // A valid code is stored in capitals, so "4b52" and "4B52" are kept alike.
    if (auto code = ini.value("radio", "accesscode"); code && isAccessCode(*code))
        s.accessCode = upper(*code);
    // Any nonzero integer turns the option on; a missing or non-integer key leaves it off.
    s.fastTransfer = ini.integer("radio", "fast").value_or(0) != 0;
    s.verifyAfterWrite = ini.integer("radio", "verify").value_or(0) != 0;
    // An empty device text keeps the platform's default for that port.
    for (std::size_t port = 0; port < portKeys.size(); ++port)
        if (auto device = ini.value("ports", portKeys[port]); device && !device->empty())
            s.ports[port] = *device;
    return s;
}

std::optional<UserMessage> writeSettings(const std::string& path, const Settings& settings)
{
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    // Failure to create the folder is not reported here; the write that follows fails and gives
    // the user the message.
    if (!folder.empty() && !fs::exists(folder, ec))
        fs::create_directories(folder, ec);
    return writeTextLines(path, settingsLines(settings));
}

// The same settings always give the same lines, so comparing settingsLines output shows whether
// anything changed.
std::vector<std::string> settingsLines(const Settings& settings)
{
    IniDocument ini;
    ini.addSection("open");
    ini.add("com", settings.com);
    ini.add("commode", settings.commode);
    ini.add("skin", settings.skin);
    ini.add("lang", settings.lang);
    for (int list = 0; list < BandListCount; ++list) {
        const BandKeys& keys = bandKeys[list];
        const BandListSetting& band = settings.bands[list];
        ini.addSection(keys.section);
        ini.add(keys.selected, band.selected);
        // The count is taken from the items themselves, so a read of the written file gets exactly
        // these items back.
        ini.add(keys.count, static_cast<int>(band.items.size()));
        for (std::size_t position = 0; position < band.items.size(); ++position)
            ini.add(keys.itemPrefix + integerText(static_cast<long long>(position)), band.items[position]);
    }
    ini.addSection("radio");
    ini.add("defaultpassword", settings.defaultPassword);
    ini.add("accesscode", settings.accessCode);
    ini.add("fast", settings.fastTransfer ? 1 : 0);
    ini.add("verify", settings.verifyAfterWrite ? 1 : 0);
    ini.addSection("ports");
    for (std::size_t port = 0; port < portKeys.size(); ++port)
        ini.add(portKeys[port], settings.ports[port]);
    return ini.lines();
}

std::string settingsFilePath(const std::string& programDir)
{
    // The path used when the program's own folder may hold the settings.
    const fs::path beside = fs::path(programDir) / SettingsFileName;
    std::error_code ec;
    // Also for root, who may write into /usr/bin: an installed program's
    // folder belongs to the package manager.
    const bool besideUsable =
        !isInstalled(programDir) && (fs::exists(beside, ec) ? isWritable(beside) : isWritable(programDir));
    if (besideUsable)
        return beside.string();
    // The user's folder may not exist yet; writeSettings creates it.
    return (userConfigFolder() / SettingsFileName).string();
}

void restoreBandLists(const Settings& settings, BandLists& bands)
{
    // Items are appended in their kept order before the selection is set, so the stored index
    // refers to the appended items.
    for (int list = 0; list < BandListCount; ++list) {
        const auto which = static_cast<BandList>(list);
        for (const std::string& item : settings.bands[list].items)
            bands.append(which, item);
        // A selection of -1 is passed on as it is.
        bands.select(which, settings.bands[list].selected);
    }
}

void keepBandLists(const BandLists& bands, Settings& settings)
{
    for (int list = 0; list < BandListCount; ++list) {
        const auto which = static_cast<BandList>(list);
        // Replaces the whole kept list, so items removed in the program also leave the file at the
        // next write.
        settings.bands[list] = {bands.items(which), bands.selected(which)};
    }
}

}  // namespace kd72
