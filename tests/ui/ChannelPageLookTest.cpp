// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "model/Workspace.h"
#include "table/FrequencyCommit.h"
#include "table/GridLook.h"
#include "ui/ChannelGrid.h"
#include "ui/ChannelPage.h"
#include "ui/Skins.h"

namespace kd72::ui {
namespace {

// The page with 36 channels of assorted settings and the tone list open over
// row 3. With KD72_SCREENSHOT set to a file name the picture is saved there
// (scripts/channel-grid-screenshot.sh).
class ChannelPageLookTest : public ::testing::Test {
protected:
    // Trace: row 1 is at 430 + 0.0125 = 430.0125 MHz, and each row adds 12.5 kHz, which
    // commitFrequency fits to 400-470MHz. The row-number multiples of 4, 3, 5, 7 and 6 set DCS,
    // tone, low power, narrow and compander on an assorted set of rows.
    ChannelPageLookTest()
    {
        ws.bands.append(BandList::Band1Rx, "400-470MHz");
        ws.bands.select(BandList::Band1Rx, 0);
        ws.options.programSelect(OptionBox::BandSelect, Band1Item);
        const Vocabulary& w = ws.words;
        for (int row = 1; row <= 36; ++row) {
            ws.table.setCell(ColRxFreq, row, commitFrequency(std::to_string(430 + row * 0.0125), "400-470MHz"));
            fillNewChannel(ws.table, row, w);
            if (row % 4 == 0)
                ws.table.setCell(ColRxTone, row, "D023N");
            if (row % 3 == 0)
                ws.table.setCell(ColTxTone, row, "88.5");
            if (row % 5 == 0)
                ws.table.setCell(ColPower, row, w.TextLow);
            if (row % 7 == 0)
                ws.table.setCell(ColBandwidth, row, w.TextNarrow);
            if (row % 6 == 0)
                ws.table.setCell(ColVoiceMode, row, w.TextComp);
        }
        // A fixed size, plus waiting until the window is exposed, gives grab() a fully drawn grid
        // and the screenshot a steady layout.
        page.resize(769, 490);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        grid->setColumn(ColRxTone);
        grid->setRow(3);
    }

    QColor colourIn(const QImage& image, int col, int row) const
    {
        // A corner of the cell, clear of text and bevels.
        const QRect rect = grid->cellRect(col, row);
        // cellRect is in viewport coordinates, while grab() covers the whole grid widget with its
        // frame. The point is therefore mapped into grid coordinates first.
        const QPoint inGrid = grid->viewport()->mapTo(grid, rect.bottomLeft() + QPoint(3, -2));
        return image.pixelColor(inGrid);
    }

    Workspace ws;
    ChannelPage page{ws};
    ChannelGrid* grid = page.findChild<ChannelGrid*>("StringAlignGrid1");
};

// Turns a GridLook colour into a QColor so it can be compared with image pixels.
QColor colour(GridLook::Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

TEST_F(ChannelPageLookTest, ColoursHoldAgainstApplicationStyleSheets)
{
    // The list holds no sheet, a sheet that tries to recolour every widget and scroll area, and
    // each skin's sheet. The grid must draw the same fixed colours under all of them.
    QStringList sheets{QString(), QStringLiteral("QWidget { background-color: rgb(0, 0, 128); color: yellow; }"
                                                 " QAbstractScrollArea { background: red; gridline-color: green; }")};
    for (int skin = 1; skin <= SkinCount; ++skin)
        sheets << skinStyleSheet(skin);
    // Row 0 and the number column are expected silver, rows 1 and 4 the band colour, and the other
    // rows window white, including the current row 3.
    for (const QString& sheet : sheets) {
        qApp->setStyleSheet(sheet);
        const QImage image = grid->grab().toImage();
        EXPECT_EQ(colourIn(image, ColNumber, 0), colour(GridLook::Silver)) << sheet.toStdString();
        EXPECT_EQ(colourIn(image, ColPower, 0), colour(GridLook::Silver));
        EXPECT_EQ(colourIn(image, ColNumber, 5), colour(GridLook::Silver));
        EXPECT_EQ(colourIn(image, ColRxFreq, 1), colour(GridLook::Band));
        EXPECT_EQ(colourIn(image, ColPower, 4), colour(GridLook::Band));
        EXPECT_EQ(colourIn(image, ColRxFreq, 2), colour(GridLook::Window));
        EXPECT_EQ(colourIn(image, ColVoiceMode, 18), colour(GridLook::Window));
        EXPECT_EQ(colourIn(image, ColRxFreq, 3), colour(GridLook::Window)) << "the current cell is not highlighted";
    }
    // The style sheet belongs to the whole application. It is cleared so that later tests in the
    // process start without one.
    qApp->setStyleSheet({});

    // With the variable set, the whole page is saved with the tone list showing. The folder is
    // created first.
    const QString target = qEnvironmentVariable("KD72_SCREENSHOT");
    if (!target.isEmpty()) {
        auto* tone = page.findChild<QComboBox*>("ComboBox1");
        ASSERT_TRUE(tone->isVisible());
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(page.grab().save(target));
    }
}

}  // namespace
}  // namespace kd72::ui
