// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/Skins.h"

namespace kd72::ui {
namespace {

TEST(SkinsTest, EverySkinFillsAllItsColours)
{
    // Skins are numbered from 1 to SkinCount. Any '@' left in a sheet is a colour token with no
    // colour put in.
    for (int skin = 1; skin <= SkinCount; ++skin) {
        const QString sheet = skinStyleSheet(skin);
        EXPECT_FALSE(sheet.isEmpty()) << skin;
        EXPECT_FALSE(sheet.contains(QLatin1Char('@'))) << "a colour token left unfilled in skin " << skin;
    }
    // Numbers outside 1 to SkinCount give an empty sheet.
    EXPECT_TRUE(skinStyleSheet(0).isEmpty());
    EXPECT_TRUE(skinStyleSheet(SkinCount + 1).isEmpty());
}

// The three skins are told apart by what a user sees: the status bar and a
// window's background are drawn in other colours by each.
TEST(SkinsTest, SkinsLookDistinct)
{
    QDialog window;
    window.resize(200, 80);
    auto* status = new QStatusBar(&window);
    status->addWidget(new QLabel(QStringLiteral("Orvanta"), status));
    // The status bar fills the bottom 21 px of the 80 px window. Pixel (190, 70) falls on the
    // status bar and (190, 10) on the window background.
    status->setGeometry(0, 59, 200, 21);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<std::pair<QRgb, QRgb>> looks;
    for (int skin = 1; skin <= SkinCount; ++skin) {
        applySkin(skin);
        const QImage image = window.grab().toImage();
        looks.emplace_back(image.pixel(190, 70), image.pixel(190, 10));
    }
    // Clears the application-wide sheet that applySkin left set.
    qApp->setStyleSheet({});
    // Every pair of skins must differ both in status bar colour and in background colour.
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            EXPECT_NE(looks[a].first, looks[b].first) << "status bars of skins " << a + 1 << " and " << b + 1;
            EXPECT_NE(looks[a].second, looks[b].second) << "backgrounds of skins " << a + 1 << " and " << b + 1;
        }
}

}  // namespace
}  // namespace kd72::ui
