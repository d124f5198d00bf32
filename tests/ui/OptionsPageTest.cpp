// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ui/OptionsPage.h"

#include <gtest/gtest.h>

namespace kd72::ui::test {
namespace {

class OptionsPageTest : public ::testing::Test {
protected:
    // The model is built with "123123", the password the box falls back to below.
    OptionModel options{"123123"};
    OptionsPage page{options};

    // What the user does: pick an item from the list.
    void userPicks(OptionBox box, int index) { emit page.box(box).activated(index); }
};

// A fresh page shows the model's defaults: Step "25kHz", MR display, band select and the password
// box disabled, key beep ticked and bsSkinPanel7 hidden.
TEST_F(OptionsPageTest, ShowsTheModelsDefaults)
{
    EXPECT_EQ(page.box(OptionBox::Step).currentText(), QStringLiteral("25kHz"));
    EXPECT_EQ(page.box(OptionBox::TimeOut).currentText(), QString::fromUtf8("3分钟"));
    EXPECT_FALSE(page.box(OptionBox::MrDisplay).isEnabled());
    EXPECT_FALSE(page.box(OptionBox::BandSelect).isEnabled());
    EXPECT_FALSE(page.passwordBox().isEnabled());
    EXPECT_TRUE(page.check(OptionFlag::KeyBeep).isChecked());
    EXPECT_FALSE(page.findChild<QWidget*>("bsSkinPanel7")->isVisibleTo(&page));
}

// One case for the VFO/MR coupling: who changes the VFO/MR box, the index chosen, and whether the
// MR display box should then be usable.
struct VfoCase {
    const char* name;
    bool byUser;
    int vfoMr;
    bool mrDisplayEnabled;
};

// Only a user pick runs the rule. Picking MR (0) enables the MR display box and picking VFO (1)
// disables it; a program selection of MR leaves it disabled.
TEST_F(OptionsPageTest, VfoMrCouplingRunsOnlyForTheUser)
{
    const VfoCase cases[] = {
        {"user picks MR", true, 0, true},
        {"user picks VFO", true, 1, false},
        {"program selects MR", false, 0, false},
    };
    for (const auto& c : cases) {
        // Each case builds its own model and page, so no case sees another's state.
        OptionModel model;
        OptionsPage view(model);
        if (c.byUser)
            emit view.box(OptionBox::VfoMr).activated(c.vfoMr);
        else
            model.programSelect(OptionBox::VfoMr, c.vfoMr);
        EXPECT_EQ(view.box(OptionBox::VfoMr).currentIndex(), c.vfoMr) << c.name;
        EXPECT_EQ(view.box(OptionBox::MrDisplay).isEnabled(), c.mrDisplayEnabled) << c.name;
    }
}

TEST_F(OptionsPageTest, PickingTheSelectedItemAgainRunsNoRule)
{
    // A channel file switched to VFO without the rule; the MR display box stays usable.
    userPicks(OptionBox::VfoMr, 0);
    userPicks(OptionBox::MrDisplay, 0);
    // A program selection into VFO skips the rule, so the MR display box stays enabled on item 0.
    options.programSelect(OptionBox::VfoMr, VfoItem);
    // Picking the already selected item of either box again must not run the rule, so the box
    // stays enabled on item 0.
    const std::pair<OptionBox, int> repicks[] = {{OptionBox::VfoMr, VfoItem}, {OptionBox::MrDisplay, 0}};
    for (const auto& [box, index] : repicks) {
        userPicks(box, index);
        EXPECT_TRUE(page.box(OptionBox::MrDisplay).isEnabled()) << static_cast<int>(box);
        EXPECT_EQ(page.box(OptionBox::MrDisplay).currentIndex(), 0) << static_cast<int>(box);
    }
}

TEST_F(OptionsPageTest, MrDisplayReturnsToMrFreqWhileInVfo)
{
    userPicks(OptionBox::VfoMr, 0);
    userPicks(OptionBox::MrDisplay, 0);
    EXPECT_EQ(page.box(OptionBox::MrDisplay).currentIndex(), 0);
    // A user pick of VFO sets the MR display back to MrFreqItem and disables it.
    userPicks(OptionBox::VfoMr, 1);
    EXPECT_EQ(page.box(OptionBox::MrDisplay).currentIndex(), MrFreqItem);
    EXPECT_FALSE(page.box(OptionBox::MrDisplay).isEnabled());
}

TEST_F(OptionsPageTest, KeyFrequencyExtensionGovernsBandSelect)
{
    // The first click ticks key frequency extension, which enables band select. A user pick of
    // item 0 reaches the model; the second click disables the box and sets it back to Band1Item.
    page.check(OptionFlag::KeyFreqExtension).click();
    EXPECT_TRUE(page.box(OptionBox::BandSelect).isEnabled());
    userPicks(OptionBox::BandSelect, 0);
    EXPECT_EQ(options.selected(OptionBox::BandSelect), 0);
    page.check(OptionFlag::KeyFreqExtension).click();
    EXPECT_FALSE(page.box(OptionBox::BandSelect).isEnabled());
    EXPECT_EQ(page.box(OptionBox::BandSelect).currentIndex(), Band1Item);
}

TEST_F(OptionsPageTest, PasswordBoxFiltersAndFallsBack)
{
    // The page is shown so the password box can take focus and key clicks.
    page.show();
    page.check(OptionFlag::ChangePassword).click();
    ASSERT_TRUE(page.passwordBox().isEnabled());
    QLineEdit& box = page.passwordBox();
    box.setFocus();
    box.selectAll();
    // Backspace clears the selected text, then the letters in "12ab34" are dropped and only digits
    // reach the box and the model.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("12ab34"));
    EXPECT_EQ(box.text(), QStringLiteral("1234"));
    EXPECT_EQ(options.password(), "1234");
    // Leaving with fewer than six digits restores the default password.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&box, &out);
    EXPECT_EQ(box.text(), QStringLiteral("123123"));

    box.selectAll();
    // Seven digits are cut to six.
    QTest::keyClicks(&box, QStringLiteral("9876543"));
    EXPECT_EQ(box.text(), QStringLiteral("987654"));
    QCoreApplication::sendEvent(&box, &out);
    // Unticking ChangePassword disables the box, and the model keeps "987654".
    page.check(OptionFlag::ChangePassword).click();
    EXPECT_EQ(options.password(), "987654");
    EXPECT_FALSE(box.isEnabled());
}

TEST_F(OptionsPageTest, PasswordFallsBackOnlyWhenTheFocusMovesWithinTheWindow)
{
    // A focus loss to another window or to a popup menu keeps the partial text. A mouse or Tab
    // move inside the window restores the default.
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::ActiveWindowFocusReason, false},  // another window in front
        {Qt::PopupFocusReason, false},         // a menu opened
        {Qt::MouseFocusReason, true},
        {Qt::TabFocusReason, true},
    };
    page.check(OptionFlag::ChangePassword).click();
    QLineEdit& box = page.passwordBox();
    for (const auto& [reason, fallsBack] : cases) {
        // setText does not emit textEdited, so it is emitted by hand to make the page treat "12"
        // as a user edit.
        box.setText(QStringLiteral("12"));
        emit box.textEdited(box.text());
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&box, &out);
        // Each case sets "12" afresh, so the result does not depend on the case before.
        EXPECT_EQ(box.text(), fallsBack ? QStringLiteral("123123") : QStringLiteral("12")) << reason;
    }
}

}  // namespace
}  // namespace kd72::ui::test
