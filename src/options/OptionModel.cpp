// SPDX-License-Identifier: GPL-3.0-or-later

#include "options/OptionModel.h"

#include <tuple>
#include <utility>

namespace kd72 {

namespace {

// One row of the start-up table: a box, its built-in items, the index selected at start and
// whether the box starts usable. The constructor places each row by the box's enum value.
struct BoxDefault {
    OptionBox box;
    std::vector<std::string> items;
    int selected;
    bool enabled;
};

// The options page as it stands at start: built-in items, default item and
// whether the box can be used. Listed in OptionBox order.
const std::array<BoxDefault, OptionBoxCount>& boxDefaults()
{
    // clang-format off
    static const std::array<BoxDefault, OptionBoxCount> defaults{{
        {OptionBox::Apo,
         {"禁用", " 1H", " 2H", " 3H", " 4H", " 5H", " 6H", " 7H", " 8H", " 9H", "10H", "11H",
          "12H", "13H", "14H", "15H"},
         0, true},
        {OptionBox::ScanMode, {"CO", "TO"}, 1, true},
        {OptionBox::Step, {"5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"}, 4, true},
        {OptionBox::VfoMr, {"MR", "VFO"}, 1, true},
        {OptionBox::MrDisplay, {"MR CH", "MR freq."}, 1, false},
        {OptionBox::Squelch, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 2, true},
        {OptionBox::TimeOut,
         {"OFF", "1分钟", "2分钟", "3分钟", "4分钟", "5分钟", "6分钟", "7分钟"}, 3, true},
        {OptionBox::Backlight, {"OFF", "KEY", "CONT"}, 1, true},
        {OptionBox::Keyboard, {"K+D", "PTT", "KEY", "ALL"}, 2, true},
        {OptionBox::BandSelect, {"频段2", "频段1"}, 1, false},
        {OptionBox::VoxSensitivity, {"1", "2", "3", "4", "5", "6", "7", "8"}, 2, true},
        {OptionBox::VoxDelay, {"1s", "2s", "3s", "4s"}, 2, true},
    }};
    // clang-format on
    return defaults;
}

// A check box and its tick; serves both the start-up ticks and the File > New ticks.
struct FlagDefault {
    OptionFlag flag;
    bool ticked;
};

// These start values agree with the couplings that tick() would set: KeyFreqExtension unticked
// goes with BandSelect disabled on item 1, ChangePassword unticked with passwordEnabled_ false.
// The constructor writes them directly, so changing one here without its partner breaks that
// agreement.
const std::array<FlagDefault, OptionFlagCount> flagDefaults{{
    {OptionFlag::KeyBeep, true},
    {OptionFlag::KeyLock, false},
    {OptionFlag::PowerSave, true},
    {OptionFlag::KeyFreqExtension, false},
    {OptionFlag::ChangePassword, false},
    {OptionFlag::RxInhibitsVox, true},
}};

// What File > New selects. Backlight, keyboard, change password and the
// password are not part of a channel set-up and stay as they are.
const std::array<std::pair<OptionBox, int>, 10> newTableSelections{{
    {OptionBox::Apo, 0},
    {OptionBox::ScanMode, 1},
    {OptionBox::VfoMr, VfoItem},
    {OptionBox::Step, 4},
    {OptionBox::Squelch, 2},
    {OptionBox::TimeOut, 3},
    {OptionBox::MrDisplay, MrFreqItem},
    {OptionBox::VoxSensitivity, 2},
    {OptionBox::VoxDelay, 2},
    {OptionBox::BandSelect, Band1Item},
}};

// Set after the selections, so that clearing the key frequency extension has
// the last word on the band select.
const std::array<FlagDefault, 5> newTableTicks{{
    {OptionFlag::RxInhibitsVox, true},
    {OptionFlag::KeyFreqExtension, false},
    {OptionFlag::KeyBeep, true},
    {OptionFlag::KeyLock, false},
    {OptionFlag::PowerSave, true},
}};

// Only a password of exactly this length becomes the one the box falls back to.
constexpr std::size_t PasswordLength = 6;
// The ASCII Backspace code, which the password box takes at any length.
constexpr char Backspace = 8;

}  // namespace

template <typename Change>
void OptionModel::notifyAfter(Change change)
{
    // A copy of every field a change can touch, items included, so a language switch through
    // setItems also counts. It is compared against live references after the change, so a call
    // that ends where it began notifies nobody, and a change of several steps notifies once.
    const auto before = std::make_tuple(boxes_, flags_, password_, fallbackPassword_, passwordEnabled_);
    change();
    if (before != std::tie(boxes_, flags_, password_, fallbackPassword_, passwordEnabled_))
        changed_.notify();
}

Subscription OptionModel::onChanged(std::function<void()> listener) { return changed_.subscribe(std::move(listener)); }

// password_ and fallbackPassword_ are built from defaultPassword_, which works only because it is
// declared before them; both start equal to the factory password.
OptionModel::OptionModel(std::string defaultPassword)
    : defaultPassword_(std::move(defaultPassword)), password_(defaultPassword_), fallbackPassword_(defaultPassword_)
{
    for (const BoxDefault& d : boxDefaults())
        boxes_[static_cast<int>(d.box)] = {d.items, d.selected, d.enabled};
    for (const FlagDefault& d : flagDefaults)
        flags_[static_cast<int>(d.flag)] = d.ticked;
}

const std::vector<std::string>& OptionModel::items(OptionBox box) const { return boxes_[static_cast<int>(box)].items; }

int OptionModel::selected(OptionBox box) const { return boxes_[static_cast<int>(box)].selected; }

std::string OptionModel::selectedText(OptionBox box) const
{
    const Box& b = boxes_[static_cast<int>(box)];
    if (b.selected < 0)
        return {};
    return b.items[b.selected];
}

bool OptionModel::enabled(OptionBox box) const { return boxes_[static_cast<int>(box)].enabled; }

bool OptionModel::checked(OptionFlag flag) const { return flags_[static_cast<int>(flag)]; }

void OptionModel::userSelect(OptionBox box, int index)
{
    Box& b = boxes_[static_cast<int>(box)];
    // The user can only pick an item of a box that is enabled; picking the
    // item already selected changes nothing and runs no rule.
    if (!b.enabled || index < 0 || index >= static_cast<int>(b.items.size()) || index == b.selected)
        return;
    notifyAfter([&] {
        b.selected = index;
        Box& mrDisplay = boxes_[static_cast<int>(OptionBox::MrDisplay)];
        // Read after the new index is stored, so picking VFO on VfoMr already counts as VFO here.
        const bool vfo = selected(OptionBox::VfoMr) == VfoItem;
        // Rule 1: picking VFO (item 1) disables MrDisplay and forces it to "MR freq."; picking MR
        // re-enables it and keeps its selection.
        if (box == OptionBox::VfoMr) {
            mrDisplay.enabled = !vfo;
            if (vfo)
                mrDisplay.selected = MrFreqItem;
        } else if (box == OptionBox::MrDisplay && vfo) {
            mrDisplay.selected = MrFreqItem;
            mrDisplay.enabled = false;
        }
    });
}

void OptionModel::programSelect(OptionBox box, int index)
{
    notifyAfter([&] { selectQuietly(box, index); });
}

void OptionModel::selectQuietly(OptionBox box, int index)
{
    Box& b = boxes_[static_cast<int>(box)];
    // Example: index 5 on the two-item ScanMode box, or index -1, leaves it at -1.
    b.selected = index >= 0 && index < static_cast<int>(b.items.size()) ? index : -1;
}

void OptionModel::setItems(OptionBox box, std::vector<std::string> items)
{
    notifyAfter([&] {
        Box& b = boxes_[static_cast<int>(box)];
        b.items = std::move(items);
        // The kept index is checked against the new list: a shorter list that no longer holds it
        // leaves the box without a selection.
        selectQuietly(box, b.selected);
    });
}

void OptionModel::setChecked(OptionFlag flag, bool ticked)
{
    notifyAfter([&] { tick(flag, ticked); });
}

void OptionModel::tick(OptionFlag flag, bool ticked)
{
    flags_[static_cast<int>(flag)] = ticked;
    // Rule 3: the band select is usable only while the extension is ticked; unticking also returns
    // it to band 1, while ticking keeps its selection.
    if (flag == OptionFlag::KeyFreqExtension) {
        Box& bandSelect = boxes_[static_cast<int>(OptionBox::BandSelect)];
        bandSelect.enabled = ticked;
        if (!ticked)
            selectQuietly(OptionBox::BandSelect, Band1Item);
    } else if (flag == OptionFlag::ChangePassword) {
        // Rule 4: the password box is usable exactly while ChangePassword is ticked.
        passwordEnabled_ = ticked;
    }
}

void OptionModel::setPassword(std::string text)
{
    notifyAfter([&] {
        password_ = std::move(text);
        // Example: "1234" becomes the password, but the fallback keeps the last six-character one,
        // which leavePasswordBox then puts back.
        if (password_.size() == PasswordLength)
            fallbackPassword_ = password_;
    });
}

void OptionModel::typePassword(std::string text)
{
    // No fallback is set here; leavePasswordBox decides whether the typed text is kept.
    notifyAfter([&] { password_ = std::move(text); });
}

bool OptionModel::passwordAccepts(char typed) const
{
    if (typed == Backspace)
        return true;
    // Judged by the text held before the key, so the caller must pass each edit through
    // typePassword: with "12345" a digit is taken, with "123456" none is.
    return typed >= '0' && typed <= '9' && password_.size() < PasswordLength;
}

void OptionModel::leavePasswordBox()
{
    notifyAfter([&] {
        // Example: leaving with "123456" keeps it and makes it the fallback; leaving with "12"
        // puts back the fallback.
        if (password_.size() == PasswordLength)
            fallbackPassword_ = password_;
        else
            password_ = fallbackPassword_;
    });
}

OptionModel::State OptionModel::state() const
{
    State s;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        s.selected[i] = boxes_[i].selected;
        s.enabled[i] = boxes_[i].enabled;
    }
    s.ticked = flags_;
    s.password = password_;
    s.fallbackPassword = fallbackPassword_;
    s.passwordEnabled = passwordEnabled_;
    return s;
}

void OptionModel::restore(const State& state)
{
    notifyAfter([&] {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            // Selections are checked against the items the boxes hold now, which may be in another
            // language than when the state was taken.
            selectQuietly(static_cast<OptionBox>(i), state.selected[i]);
            boxes_[i].enabled = state.enabled[i];
        }
        // Assigned directly rather than through tick, so BandSelect's enabled state and
        // passwordEnabled_ come from the saved state, not from the rules.
        flags_ = state.ticked;
        password_ = state.password;
        fallbackPassword_ = state.fallbackPassword;
        passwordEnabled_ = state.passwordEnabled;
    });
}

void OptionModel::resetForNewTable()
{
    notifyAfter([&] {
        // Program selections: no VFO/MR coupling runs, so MrDisplay keeps its enabled state.
        for (const auto& [box, index] : newTableSelections)
            selectQuietly(box, index);
        // Ticks go through tick, so rule 3 runs after the selections; ChangePassword is not in the
        // list, and passwordEnabled_ stays as it was.
        for (const FlagDefault& d : newTableTicks)
            tick(d.flag, d.ticked);
    });
}

}  // namespace kd72
