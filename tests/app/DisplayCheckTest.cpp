// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/DisplayCheck.h"
#include "base/MessageIds.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

// One environment to try: the variables it sets, and whether missingDisplay must accept it.
struct DisplayCase {
    const char* name;
    std::map<std::string, std::string> environment;
    bool usable;
};

// The cases show that a QT_QPA_PLATFORM of xcb or wayland needs its own display variable,
// offscreen and a platform with arguments need none, and a list separated by ";" is usable when
// one of its platforms has its display.
class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, TellsWhetherTheWindowHasADisplay)
{
    const auto& environment = GetParam().environment;
    // lookup acts like getenv over the case's map: nullptr for a name not set; a name set to ""
    // still gives a pointer.
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    // The result is empty for a usable environment, and otherwise the message IdDisplayNotSet.
    const std::optional<UserMessage> missing = missingDisplay(lookup);
    if (GetParam().usable)
        EXPECT_EQ(missing, std::nullopt);
    else
        EXPECT_EQ(missing, UserMessage{IdDisplayNotSet});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    testing::Values(
        DisplayCase{"Nothing", {}, false},
        DisplayCase{"EmptyDisplay", {{"DISPLAY", ""}}, false},
        DisplayCase{"X11", {{"DISPLAY", ":0"}}, true},
        DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        DisplayCase{"XcbWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        DisplayCase{"WaylandWithoutItsDisplay", {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}}, false},
        DisplayCase{"OffscreenNeedsNone", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        DisplayCase{"PlatformWithArguments", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
        DisplayCase{"ListTriedInOrder", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
        DisplayCase{"ListOfNoneUsable", {{"QT_QPA_PLATFORM", "wayland;xcb;"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace kd72
