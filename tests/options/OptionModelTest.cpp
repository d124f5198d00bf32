// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "options/OptionModel.h"

namespace kd72 {
namespace {

// Tests OptionModel, which holds the option boxes with their item lists, selections and enabled
// states, the check box flags and the password. userSelect acts as the user: it ignores disabled
// boxes and picks beyond the items, and runs the coupling rules, VfoMr governing the MR display
// and KeyFreqExtension governing band select. programSelect sets a selection directly and runs no
// rule. The password box takes up to six digits, and when left with any other length it puts back
// the last six-character password. Further tests cover New, rebuilding item lists for a language,
// change notices and restoring a whole state.
TEST(OptionModel, StartsWithTheBuiltInItemsAndDefaults)
{
    const OptionModel options;
    // clang-format off
    const struct {
        OptionBox box;
        std::size_t itemCount;
        const char* selectedText;
        bool enabled;
    } expected[] = {
        {OptionBox::Apo, 16, "禁用", true},
        {OptionBox::ScanMode, 2, "TO", true},
        {OptionBox::Step, 5, "25kHz", true},
        {OptionBox::VfoMr, 2, "VFO", true},
        {OptionBox::MrDisplay, 2, "MR freq.", false},
        {OptionBox::Squelch, 10, "2", true},
        {OptionBox::TimeOut, 8, "3分钟", true},
        {OptionBox::Backlight, 3, "KEY", true},
        {OptionBox::Keyboard, 4, "KEY", true},
        {OptionBox::BandSelect, 2, "频段1", false},
        {OptionBox::VoxSensitivity, 8, "3", true},
        {OptionBox::VoxDelay, 4, "3s", true},
    };
    // clang-format on
    for (const auto& e : expected) {
        // SCOPED_TRACE tags each failure in the loop with the box's number.
        SCOPED_TRACE(static_cast<int>(e.box));
        EXPECT_EQ(options.items(e.box).size(), e.itemCount);
        EXPECT_EQ(options.selectedText(e.box), e.selectedText);
        EXPECT_EQ(options.enabled(e.box), e.enabled);
    }
    // APO items pad one-digit hours with a space, so item 1 is " 1H" and item 15 "15H".
    EXPECT_EQ(options.items(OptionBox::Apo)[1], " 1H");
    EXPECT_EQ(options.items(OptionBox::Apo)[15], "15H");
    EXPECT_EQ(options.items(OptionBox::Step)[1], "6.25kHZ");
    EXPECT_EQ(options.items(OptionBox::TimeOut).front(), "OFF");
    EXPECT_EQ(options.items(OptionBox::TimeOut).back(), "7分钟");
    // Band 2 is listed first, so band select item 0 is band 2 and item 1 is band 1.
    EXPECT_EQ(options.items(OptionBox::BandSelect), (std::vector<std::string>{"频段2", "频段1"}));

    EXPECT_TRUE(options.checked(OptionFlag::KeyBeep));
    EXPECT_FALSE(options.checked(OptionFlag::KeyLock));
    EXPECT_TRUE(options.checked(OptionFlag::PowerSave));
    EXPECT_FALSE(options.checked(OptionFlag::KeyFreqExtension));
    EXPECT_FALSE(options.checked(OptionFlag::ChangePassword));
    EXPECT_TRUE(options.checked(OptionFlag::RxInhibitsVox));
    EXPECT_EQ(options.password(), "480713");
    EXPECT_FALSE(options.passwordEnabled());
}

TEST(OptionModel, TakesTheFactoryPasswordFromItsCaller)
{
    // The constructor's password is the one put back when the box is left with a short text.
    OptionModel options("123456");
    EXPECT_EQ(options.password(), "123456");
    options.setPassword("12");
    options.leavePasswordBox();
    EXPECT_EQ(options.password(), "123456");
}

TEST(OptionModel, UserVfoMrChoiceCouplesTheMrDisplay)
{
    OptionModel options;
    // Picking item 0 in VfoMr enables the MR display.
    options.userSelect(OptionBox::VfoMr, 0);
    EXPECT_TRUE(options.enabled(OptionBox::MrDisplay));
    options.userSelect(OptionBox::MrDisplay, 0);
    EXPECT_EQ(options.selectedText(OptionBox::MrDisplay), "MR CH");

    // Picking VfoItem disables the MR display and forces MrFreqItem in it.
    options.userSelect(OptionBox::VfoMr, VfoItem);
    EXPECT_FALSE(options.enabled(OptionBox::MrDisplay));
    EXPECT_EQ(options.selected(OptionBox::MrDisplay), MrFreqItem);
}

TEST(OptionModel, UserMrDisplayChoiceIsUndoneInVfoMode)
{
    OptionModel options;
    options.userSelect(OptionBox::VfoMr, 0);
    // programSelect back to VFO skips the rule, so the MR display stays enabled though VFO is
    // selected.
    options.programSelect(OptionBox::VfoMr, VfoItem);  // MR display stays enabled
    ASSERT_TRUE(options.enabled(OptionBox::MrDisplay));
    // The user's pick in the MR display then checks the VFO mode itself: MrFreqItem replaces the
    // pick and the box is disabled.
    options.userSelect(OptionBox::MrDisplay, 0);
    EXPECT_EQ(options.selected(OptionBox::MrDisplay), MrFreqItem);
    EXPECT_FALSE(options.enabled(OptionBox::MrDisplay));
}

TEST(OptionModel, ProgramSelectionsRunNoListRule)
{
    OptionModel options;
    options.programSelect(OptionBox::VfoMr, 0);  // a channel file in MR mode
    EXPECT_EQ(options.selectedText(OptionBox::VfoMr), "MR");
    // programSelect enables nothing, yet it can still set the disabled MR display.
    EXPECT_FALSE(options.enabled(OptionBox::MrDisplay));
    options.programSelect(OptionBox::MrDisplay, 0);
    EXPECT_EQ(options.selectedText(OptionBox::MrDisplay), "MR CH");
}

TEST(OptionModel, UserCannotPickInADisabledBoxOrBeyondTheItems)
{
    OptionModel options;
    // Band select is disabled while KeyFreqExtension is clear, so the pick is ignored; 10 is one
    // past Squelch's ten items, so its default 2 stays.
    options.userSelect(OptionBox::BandSelect, 0);
    EXPECT_EQ(options.selected(OptionBox::BandSelect), Band1Item);
    options.userSelect(OptionBox::Squelch, 10);
    EXPECT_EQ(options.selected(OptionBox::Squelch), 2);
}

TEST(OptionModel, ProgramSelectionOutsideTheItemsSelectsNothing)
{
    OptionModel options;
    // Step has five items, so index 5 is out of range and clears the selection instead of being
    // ignored.
    options.programSelect(OptionBox::Step, 5);
    EXPECT_EQ(options.selected(OptionBox::Step), -1);
    EXPECT_EQ(options.selectedText(OptionBox::Step), "");
}

TEST(OptionModel, KeyFreqExtensionEnablesBandSelectAndClearingForcesBand1)
{
    OptionModel options;
    options.setChecked(OptionFlag::KeyFreqExtension, true);
    EXPECT_TRUE(options.enabled(OptionBox::BandSelect));
    options.userSelect(OptionBox::BandSelect, 0);
    EXPECT_EQ(options.selectedText(OptionBox::BandSelect), "频段2");

    // Clearing the check box disables band select and forces band 1 back.
    options.setChecked(OptionFlag::KeyFreqExtension, false);
    EXPECT_FALSE(options.enabled(OptionBox::BandSelect));
    EXPECT_EQ(options.selected(OptionBox::BandSelect), Band1Item);
}

TEST(OptionModel, ClearingAnAlreadyClearKeyFreqExtensionStillForcesBand1)
{
    // A channel file sets band 2 and then the (unticked) check box: rule 3 runs again.
    OptionModel options;
    options.programSelect(OptionBox::BandSelect, 0);
    options.setChecked(OptionFlag::KeyFreqExtension, false);
    EXPECT_EQ(options.selected(OptionBox::BandSelect), Band1Item);
}

TEST(OptionModel, ChangePasswordEnablesThePasswordBoxAndKeepsItsText)
{
    OptionModel options;
    options.setChecked(OptionFlag::ChangePassword, true);
    EXPECT_TRUE(options.passwordEnabled());
    options.setPassword("654321");
    // Six digits, so leaving the box keeps them as the password.
    options.leavePasswordBox();
    options.setChecked(OptionFlag::ChangePassword, false);
    EXPECT_FALSE(options.passwordEnabled());
    EXPECT_EQ(options.password(), "654321");
}

TEST(OptionModel, PasswordBoxTakesDigitsAndBackspaceUpToSix)
{
    OptionModel options;
    // At five digits any digit and backspace are taken; letters, space, punctuation, Enter and DEL
    // are refused.
    options.setPassword("12345");
    for (char c : {'0', '5', '9', '\b'})
        EXPECT_TRUE(options.passwordAccepts(c)) << int(c);
    for (char c : {'a', ' ', '-', '.', '\r', '\x7f'})
        EXPECT_FALSE(options.passwordAccepts(c)) << int(c);
    // At six digits only backspace is taken.
    options.setPassword("123456");
    EXPECT_FALSE(options.passwordAccepts('7'));
    EXPECT_TRUE(options.passwordAccepts('\b'));
}

TEST(OptionModel, LeavingThePasswordBoxRestoresTheFactoryPasswordUnlessSixCharacters)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"1234", "480713"}, {"", "480713"}, {"1234567", "480713"}, {"000000", "000000"}};
    // Only exactly six characters are kept; four, none or seven bring back the factory password.
    for (const auto& c : cases) {
        OptionModel options;
        options.setPassword(c.typed);
        options.leavePasswordBox();
        EXPECT_EQ(options.password(), c.kept) << c.typed;
    }
}

TEST(OptionModel, NewRestoresTheChannelSetUpDefaultsOnly)
{
    OptionModel options;
    options.setChecked(OptionFlag::KeyFreqExtension, true);
    options.userSelect(OptionBox::BandSelect, 0);
    options.userSelect(OptionBox::VfoMr, 0);
    options.userSelect(OptionBox::MrDisplay, 0);
    for (OptionBox box : {OptionBox::Apo, OptionBox::ScanMode, OptionBox::Step, OptionBox::Squelch, OptionBox::TimeOut,
                          OptionBox::VoxSensitivity, OptionBox::VoxDelay, OptionBox::Backlight, OptionBox::Keyboard})
        options.userSelect(box, 0);
    options.setChecked(OptionFlag::RxInhibitsVox, false);
    options.setChecked(OptionFlag::KeyBeep, false);
    options.setChecked(OptionFlag::KeyLock, true);
    options.setChecked(OptionFlag::PowerSave, false);
    options.setChecked(OptionFlag::ChangePassword, true);
    options.setPassword("111111");

    // resetForNewTable puts the channel set-up selections and flags back to their defaults and
    // leaves the others as set above.
    options.resetForNewTable();

    // A fresh model supplies the defaults to compare with.
    const OptionModel fresh;
    for (OptionBox box : {OptionBox::Apo, OptionBox::ScanMode, OptionBox::Step, OptionBox::VfoMr, OptionBox::MrDisplay,
                          OptionBox::Squelch, OptionBox::TimeOut, OptionBox::BandSelect, OptionBox::VoxSensitivity,
                          OptionBox::VoxDelay})
        EXPECT_EQ(options.selected(box), fresh.selected(box)) << static_cast<int>(box);
    EXPECT_EQ(options.selectedText(OptionBox::Step), "25kHz");
    EXPECT_FALSE(options.enabled(OptionBox::BandSelect));
    // Selecting VFO by program does not run rule 1: the MR display stays usable.
    EXPECT_TRUE(options.enabled(OptionBox::MrDisplay));
    for (OptionFlag flag : {OptionFlag::RxInhibitsVox, OptionFlag::KeyFreqExtension, OptionFlag::KeyBeep,
                            OptionFlag::KeyLock, OptionFlag::PowerSave})
        EXPECT_EQ(options.checked(flag), fresh.checked(flag)) << static_cast<int>(flag);

    // Not part of a channel set-up.
    EXPECT_EQ(options.selected(OptionBox::Backlight), 0);
    EXPECT_EQ(options.selected(OptionBox::Keyboard), 0);
    EXPECT_TRUE(options.checked(OptionFlag::ChangePassword));
    EXPECT_EQ(options.password(), "111111");
}

TEST(OptionModel, LanguageRebuildKeepsTheSelectedIndex)
{
    OptionModel options;
    // The selected index stays 3 when the items are replaced, so the new list shows "3min"; a
    // one-item list has no index 3 and leaves no selection.
    options.setItems(OptionBox::TimeOut, {"OFF", "1min", "2min", "3min", "4min", "5min", "6min", "7min"});
    EXPECT_EQ(options.selectedText(OptionBox::TimeOut), "3min");
    options.setItems(OptionBox::TimeOut, {"OFF"});
    EXPECT_EQ(options.selected(OptionBox::TimeOut), -1);
}

TEST(OptionModel, ReportsEachCallThatChangedSomething)
{
    OptionModel options;
    int notices = 0;
    const Subscription counting = options.onChanged([&] { ++notices; });
    // Step 4 is already selected and KeyBeep already on, so neither call notifies.
    options.programSelect(OptionBox::Step, 4);  // already selected
    options.setChecked(OptionFlag::KeyBeep, true);
    EXPECT_EQ(notices, 0);
    options.userSelect(OptionBox::VfoMr, 0);
    options.setChecked(OptionFlag::ChangePassword, true);
    options.setPassword("1");
    options.leavePasswordBox();
    options.resetForNewTable();
    // Five calls changed something: the VfoMr pick, ticking ChangePassword, typing, leaving the
    // box (which put back the factory password) and New. Each gave one notice, even the VfoMr pick
    // that also enabled the MR display.
    EXPECT_EQ(notices, 5);
}

}  // namespace
// Leaving the box with a short text puts back the last password of six
// characters it held, not the factory one: a write with "change password"
// would otherwise set the factory password on the radio.
TEST(OptionModel, LeavingThePasswordBoxShortPutsBackTheLastValidPassword)
{
    const struct {
        const char* name;
        std::function<void(OptionModel&)> before;
        const char* kept;
    } cases[] = {
        {"never another", [](OptionModel&) {}, "480713"},
        {"read from the radio", [](OptionModel& o) { o.setPassword("135790"); }, "135790"},
        {"typed and left",
         [](OptionModel& o) {
             // Typing six digits and then leaving the box makes 246802 the password to put back.
             o.typePassword("246802");
             o.leavePasswordBox();
         },
         "246802"},
        {"typed but never left whole",
         [](OptionModel& o) {
             o.setPassword("135790");
             // Six digits typed but never left do not become the password to put back.
             o.typePassword("999999");
         },
         "135790"},
    };
    // Each case starts from a fresh model, prepares it, then types 12 and leaves the box.
    for (const auto& c : cases) {
        OptionModel options;
        c.before(options);
        options.typePassword("12");
        options.leavePasswordBox();
        EXPECT_EQ(options.password(), c.kept) << c.name;
    }
}

TEST(OptionModel, RestoresAStateAsTheProgramWithoutRules)
{
    OptionModel options;
    options.userSelect(OptionBox::VfoMr, 0);
    options.setChecked(OptionFlag::KeyFreqExtension, true);
    options.userSelect(OptionBox::BandSelect, 0);
    options.setChecked(OptionFlag::ChangePassword, true);
    options.setPassword("111111");
    // The edited state has the MR display and password box enabled, band 2 selected and a new
    // password.
    const OptionModel::State edited = options.state();

    OptionModel fresh;
    int notices = 0;
    const Subscription counting = fresh.onChanged([&] { ++notices; });
    // restore copies the whole state, enabled flags included, with one notice, and runs no rule.
    fresh.restore(edited);
    EXPECT_EQ(fresh.state(), edited);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(fresh.enabled(OptionBox::MrDisplay));
    EXPECT_TRUE(fresh.passwordEnabled());
    fresh.restore(edited);
    EXPECT_EQ(notices, 1);  // nothing changed the second time

    // The items are the display language's; a restore leaves them.
    fresh.setItems(OptionBox::TimeOut, {"OFF", "1min", "2min", "3min", "4min", "5min", "6min", "7min"});
    fresh.restore(OptionModel().state());
    // Index 3 comes back and shows the English text set just before, since items are not part of
    // the state.
    EXPECT_EQ(fresh.selectedText(OptionBox::TimeOut), "3min");
    // The default state has the MR display disabled, and restore brings that back too.
    EXPECT_FALSE(fresh.enabled(OptionBox::MrDisplay));
}

}  // namespace kd72
