// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DisplayCheck.h"

#include <string_view>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

bool isSet(const EnvironmentLookup& environment, const char* name)
{
    const char* value = environment(name);
    return value && *value;
}

// One entry of QT_QPA_PLATFORM ("xcb", "wayland-egl", "offscreen:fontengine=...").
bool platformUsable(std::string_view platform, const EnvironmentLookup& environment)
{
    platform = platform.substr(0, platform.find(':'));
    if (platform.empty())
        return false;
    if (platform == "xcb")
        return isSet(environment, "DISPLAY");
    if (platform.starts_with("wayland"))
        return isSet(environment, "WAYLAND_DISPLAY");
    // offscreen, minimal, vnc, eglfs, linuxfb ...: no display server to reach.
    return true;
}

}  // namespace

std::optional<UserMessage> missingDisplay(const EnvironmentLookup& environment)
{
    const char* platforms = environment("QT_QPA_PLATFORM");
    if (!platforms || !*platforms) {
        if (isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY"))
            return std::nullopt;
        return UserMessage{IdDisplayNotSet};
    }
    // A list separated by ';' is tried in order; one usable entry is enough.
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        if (platformUsable(rest.substr(0, end), environment))
            return std::nullopt;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return UserMessage{IdDisplayNotSet};
}

std::string namedDisplay(const EnvironmentLookup& environment)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (isSet(environment, name))
            return environment(name);
    return {};
}

}  // namespace kd72
