// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PackTargets.h"
#include "WindowFixture.h"
#include "ui/AboutDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/TransferDialog.h"

namespace kd72::ui::test {
namespace {

class PackTargetsTest : public WindowFixture {
protected:
    FakeBackend backend;
};

// A target whose object name is mistyped, or names a control that cannot show
// a text, would leave its text untranslated without a word: every target is a
// control of its window that shows the text of its own id.
TEST_F(PackTargetsTest, EveryTargetShowsItsTextInItsWindow)
{
    startWindows(backend);
    const std::array<QWidget*, PackWindowCount> packWindows{&mainWindow(), &windows->aboutDialog(),
                                                            &windows->transferDialog(), &windows->messageDialog()};
    const auto marker = [](int id) { return QStringLiteral("<%1>").arg(id); };
    applyPackTexts(marker, packWindows);
    for (const PackTarget& target : packTargets()) {
        QWidget* window = packWindows[static_cast<std::size_t>(target.window)];
        QObject* control = findTarget(window, QString::fromLatin1(target.object));
        if (!control) {
            ADD_FAILURE() << target.object << " is no control of " << window->objectName().toStdString();
            continue;
        }
        EXPECT_TRUE(targetText(control).contains(marker(target.id)))
            << target.object << " in " << window->objectName().toStdString() << " shows \""
            << targetText(control).toStdString() << "\", not the text of id " << target.id;
    }
}

}  // namespace
}  // namespace kd72::ui::test
