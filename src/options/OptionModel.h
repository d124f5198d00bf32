// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Listeners.h"

namespace kd72 {

// The drop-down boxes of the function options page, by what they hold.
enum class OptionBox {
    Apo,             // bsSkinComboBox1
    ScanMode,        // bsSkinComboBox4
    Step,            // bsSkinComboBox8
    VfoMr,           // bsSkinComboBox7
    MrDisplay,       // bsSkinComboBox12
    Squelch,         // bsSkinComboBox9
    TimeOut,         // bsSkinComboBox10
    Backlight,       // bsSkinComboBox2
    Keyboard,        // bsSkinComboBox3
    BandSelect,      // bsSkinComboBox22: item 0 band 2, item 1 band 1
    VoxSensitivity,  // bsSkinComboBox15 (hidden)
    VoxDelay,        // bsSkinComboBox17 (hidden)
};
inline constexpr int OptionBoxCount = 12;

// The check boxes of the function options page.
enum class OptionFlag {
    KeyBeep,           // bsSkinCheckRadioBox8
    KeyLock,           // bsSkinCheckRadioBox11
    PowerSave,         // bsSkinCheckRadioBox10
    KeyFreqExtension,  // bsSkinCheckRadioBox14
    ChangePassword,    // bsSkinCheckRadioBox21
    RxInhibitsVox,     // bsSkinCheckRadioBox9 (hidden)
};
inline constexpr int OptionFlagCount = 6;

inline constexpr int VfoItem = 1;     // VfoMr item 1, "VFO"
inline constexpr int MrFreqItem = 1;  // MrDisplay item 1, "MR freq."
inline constexpr int Band1Item = 1;   // BandSelect item 1, band 1

// The radio's function options as the options page shows them: each box's
// items, selected index (-1 for none) and enabled state, each check box's tick,
// and the radio password. Changes made by the user and selections made by the
// program are separate entry points, because the VFO/MR coupling runs only for
// the user's.
class OptionModel {
public:
    // `defaultPassword` is the factory password the password box falls back to.
    explicit OptionModel(std::string defaultPassword = "480713");

    const std::vector<std::string>& items(OptionBox box) const;
    int selected(OptionBox box) const;
    std::string selectedText(OptionBox box) const;  // empty when nothing is selected
    bool enabled(OptionBox box) const;

    // The user picked another item: rules 1 (VFO/MR) and 2 (MR display) run.
    void userSelect(OptionBox box, int index);
    // The program selects an item; no coupling rule runs. An index outside the
    // list leaves the box without a selection.
    void programSelect(OptionBox box, int index);
    // Replaces a box's items (language switch), keeping the selected index.
    void setItems(OptionBox box, std::vector<std::string> items);

    bool checked(OptionFlag flag) const;
    // Sets a tick, by the user or the program: rules 3 (band select) and 4
    // (password box) run every time.
    void setChecked(OptionFlag flag, bool ticked);

    const std::string& password() const { return password_; }
    bool passwordEnabled() const { return passwordEnabled_; }
    // The program sets the password (a radio read, the command line); a
    // password of six characters becomes the one the box falls back to.
    void setPassword(std::string text);
    // The user is typing in the password box: the text is not yet one to
    // fall back to.
    void typePassword(std::string text);
    // Rule 5: whether the password box takes the typed character
    // (digits and Backspace, at most six characters).
    bool passwordAccepts(char typed) const;
    // Rule 6: the focus left the password box. A text of six characters is
    // kept; any other is replaced by the last password of six characters
    // the box held (the factory password when there never was another).
    void leavePasswordBox();
    const std::string& defaultPassword() const { return defaultPassword_; }

    // Everything the options hold but the items' texts, which belong to the
    // display language: what undo puts back.
    struct State {
        std::array<int, OptionBoxCount> selected{};
        std::array<bool, OptionBoxCount> enabled{};
        std::array<bool, OptionFlagCount> ticked{};
        std::string password;
        std::string fallbackPassword;
        bool passwordEnabled = false;
        bool operator==(const State&) const = default;
    };
    State state() const;
    // Puts back a state as it was, as the program: no coupling rule runs.
    // Selections outside a box's items select nothing.
    void restore(const State& state);

    // File > New: the defaults of the new-table list as program selections,
    // with the check boxes' rules.
    void resetForNewTable();

    // `listener` hears once of every call that changed anything above, until
    // the subscription ends.
    Subscription onChanged(std::function<void()> listener);

private:
    // Runs `change` and notifies the listeners when it changed anything.
    template <typename Change>
    void notifyAfter(Change change);
    // A selection without rules and without notice; out of range selects nothing.
    void selectQuietly(OptionBox box, int index);
    // A tick with rules 3 and 4, without notice.
    void tick(OptionFlag flag, bool ticked);

    struct Box {
        std::vector<std::string> items;
        int selected = -1;
        bool enabled = true;
        bool operator==(const Box&) const = default;
    };
    std::array<Box, OptionBoxCount> boxes_;
    std::array<bool, OptionFlagCount> flags_{};
    std::string defaultPassword_;
    std::string password_;
    std::string fallbackPassword_;  // the last password of six characters
    bool passwordEnabled_ = false;
    Listeners<> changed_;
};

}  // namespace kd72
