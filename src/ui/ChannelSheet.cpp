// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChannelSheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace kd72::ui {

namespace {

// Layout reads the page size from the painter's viewport, so these margins, set in
// paintChannelSheet, decide how wide the table may be.
constexpr qreal MarginMillimetres = 15;
constexpr qreal BodyPoints = 9;
// fitColumns tries the body font from 9 points down to this in steps of 0.5, which is at most
// seven sizes: 9, 8.5, 8, 7.5, 7, 6.5 and 6.
constexpr qreal SmallestPoints = 6;
constexpr qreal HeadingPoints = 12;
// The padding is this fraction of the body font's height, added once to each column's widest text;
// centred text gets half on each side.
constexpr qreal CellPaddingEms = 0.8;  // room left and right of a cell's text
// A table row, an option line and the options heading all advance y by this many body font
// heights, kept in row_.
constexpr qreal LineSpacing = 1.5;     // a table row, in font heights
const QColor RuleColour(0x70, 0x70, 0x70);
const QColor ShadeColour(0xEE, 0xEE, 0xEE);

// The page and where things go on it, in device pixels.
class Layout {
public:
    // body_ is fitted first so that bold_ copies the fitted size and row_ and bodyBottom_ are
    // measured with it; heading_ keeps the family but sets its own size.
    Layout(const ChannelSheet& sheet, QPainter& painter) : sheet_(sheet), painter_(painter)
    {
        const QRect page = painter.viewport();
        width_ = page.width();
        height_ = page.height();

        body_ = painter.font();
        body_.setPointSizeF(BodyPoints);
        fitColumns();
        bold_ = body_;
        bold_.setBold(true);
        heading_ = body_;
        heading_.setPointSizeF(HeadingPoints);
        heading_.setBold(true);

        const QFontMetricsF head(heading_, painter.device());
        headTop_ = 0;
        // The head line takes 1.8 heading heights from the top, and every page's body starts below
        // it.
        bodyTop_ = head.height() * 1.8;
        const QFontMetricsF metrics(body_, painter.device());
        row_ = metrics.height() * LineSpacing;
        // Two body heights at the foot are left for the page number, which startPage draws below
        // bodyBottom_.
        bodyBottom_ = height_ - metrics.height() * 2;
    }

    // Runs through the pages; paints them when `paint`, and returns their count.
    int pages(bool paint, int total)
    {
        // Called twice: a counting pass (paint false) gives the total for "Page %1 of %2", then a
        // painting pass. Both passes break pages in the same places, because each helper advances
        // y in the same way whether it paints or not.
        int page = 1;
        qreal y = startPage(paint, page, total);
        // With no rows there is no table header at all, and the options start at the top of the
        // body.
        if (!sheet_.rows.isEmpty())
            y = tableHeader(paint, y);
        for (int i = 0; i < sheet_.rows.size(); ++i) {
            // A row that would cross bodyBottom_ goes to a new page, which repeats the table
            // header at bodyTop_.
            if (y + row_ > bodyBottom_) {
                nextPage(paint, ++page, total);
                y = tableHeader(paint, bodyTop_);
            }
            // Rows with odd indices, the second, fourth and so on, are shaded.
            y = tableRow(paint, y, sheet_.rows[i], i % 2 == 1);
        }
        if (sheet_.options.isEmpty())
            return page;
        // One empty row separates the table from the options.
        y += row_;
        // The options heading moves to a new page unless it and two more lines fit, so it is never
        // left alone at the foot of a page.
        if (y + 3 * row_ > bodyBottom_) {
            nextPage(paint, ++page, total);
            y = bodyTop_;
        }
        y = optionsHeading(paint, y);
        for (const auto& [label, value] : sheet_.options) {
            if (y + row_ > bodyBottom_) {
                nextPage(paint, ++page, total);
                y = bodyTop_;
            }
            y = optionLine(paint, y, label, value);
        }
        return page;
    }

private:
    // Column widths from the widest text of each column; a font too large
    // for the page is made smaller until the table fits.
    void fitColumns()
    {
        // If no size fits, the loop ends with the font at 6 points, and the scaling below squeezes
        // the columns into the page.
        for (qreal points = BodyPoints; points >= SmallestPoints; points -= 0.5) {
            body_.setPointSizeF(points);
            naturalWidths();
            if (std::accumulate(columns_.begin(), columns_.end(), qreal(0)) <= width_)
                break;
        }
        const qreal total = std::accumulate(columns_.begin(), columns_.end(), qreal(0));
        // With no headers columns_ is empty and the total is 0; returning here avoids dividing by
        // zero.
        if (total <= 0)
            return;
        // Scaling makes the columns fill exactly the page width. For example, natural widths
        // adding up to 1600 pixels on a 2000-pixel page are each made 1.25 times wider.
        const qreal scale = width_ / total;
        for (qreal& column : columns_)
            column *= scale;
    }

    void naturalWidths()
    {
        QFont bold = body_;
        bold.setBold(true);
        const QFontMetricsF metrics(body_, painter_.device());
        const QFontMetricsF boldMetrics(bold, painter_.device());
        const qreal padding = metrics.height() * CellPaddingEms;
        // The header list sets the number of columns. Cells beyond it are not measured, and a row
        // shorter than the headers adds nothing to the columns it lacks.
        columns_.assign(static_cast<std::size_t>(sheet_.headers.size()), 0);
        for (int c = 0; c < sheet_.headers.size(); ++c) {
            // Headers are measured in bold, since tableHeader draws them with bold_.
            qreal widest = boldMetrics.horizontalAdvance(sheet_.headers[c]);
            for (const QStringList& row : sheet_.rows)
                if (c < row.size())
                    widest = std::max(widest, metrics.horizontalAdvance(row[c]));
            columns_[static_cast<std::size_t>(c)] = widest + padding;
        }
    }

    qreal startPage(bool paint, int page, int total)
    {
        if (paint) {
            painter_.setFont(heading_);
            painter_.setPen(Qt::black);
            const QRectF line(0, headTop_, width_, bodyTop_);
            // The file name joins the title after a middle dot, but only when there is one.
            const QString left =
                sheet_.fileName.isEmpty() ? sheet_.title : sheet_.title + QStringLiteral("  ·  ") + sheet_.fileName;
            painter_.drawText(line, Qt::AlignLeft | Qt::AlignTop, left);
            painter_.setFont(body_);
            // The date shares the head line's rectangle with the title, aligned to the right.
            painter_.drawText(line, Qt::AlignRight | Qt::AlignTop, sheet_.date);
            painter_.setPen(RuleColour);
            // The rule sits 0.4 of a row above the body's top, between the head line and the
            // table.
            const qreal rule = bodyTop_ - row_ * 0.4;
            painter_.drawLine(QPointF(0, rule), QPointF(width_, rule));
            painter_.setPen(Qt::black);
            // In the counting pass total is 0, but nothing is drawn then, so no page shows it.
            painter_.drawText(QRectF(0, bodyBottom_, width_, height_ - bodyBottom_), Qt::AlignCenter,
                              sheet_.pagePattern.arg(page).arg(total));
        }
        return bodyTop_;
    }

    void nextPage(bool paint, int page, int total)
    {
        // The painter opens on the first page, so only page 2 onward needs newPage. The cast holds
        // because paintChannelSheet opens the painter on a QPagedPaintDevice.
        if (paint)
            static_cast<QPagedPaintDevice*>(painter_.device())->newPage();
        startPage(paint, page, total);
    }

    qreal cells(bool paint, qreal y, const QStringList& texts, const QFont& font, bool shaded)
    {
        // The counting pass only advances y.
        if (!paint)
            return y + row_;
        if (shaded)
            painter_.fillRect(QRectF(0, y, width_, row_), ShadeColour);
        painter_.setFont(font);
        qreal x = 0;
        // Cells stop at whichever is shorter, the texts or the column widths, so a long row never
        // runs past the last column.
        for (int c = 0; c < texts.size() && c < static_cast<int>(columns_.size()); ++c) {
            const qreal w = columns_[static_cast<std::size_t>(c)];
            painter_.drawText(QRectF(x, y, w, row_), Qt::AlignCenter, texts[c]);
            x += w;
        }
        return y + row_;
    }

    qreal tableHeader(bool paint, qreal y)
    {
        // The rule under the headers is drawn at the y where the first row begins.
        const qreal below = cells(paint, y, sheet_.headers, bold_, false);
        if (paint) {
            painter_.setPen(RuleColour);
            painter_.drawLine(QPointF(0, below), QPointF(width_, below));
            painter_.setPen(Qt::black);
        }
        return below;
    }

    qreal tableRow(bool paint, qreal y, const QStringList& row, bool shaded)
    {
        return cells(paint, y, row, body_, shaded);
    }

    qreal optionsHeading(bool paint, qreal y)
    {
        if (paint) {
            painter_.setFont(bold_);
            painter_.drawText(QRectF(0, y, width_, row_), Qt::AlignLeft | Qt::AlignVCenter, sheet_.optionsHeading);
        }
        return y + row_;
    }

    qreal optionLine(bool paint, qreal y, const QString& label, const QString& value)
    {
        if (paint) {
            painter_.setFont(body_);
            // Labels take the left 35 per cent of the width, and values take the rest.
            const qreal labelWidth = width_ * 0.35;
            painter_.drawText(QRectF(0, y, labelWidth, row_), Qt::AlignLeft | Qt::AlignVCenter, label);
            painter_.drawText(QRectF(labelWidth, y, width_ - labelWidth, row_), Qt::AlignLeft | Qt::AlignVCenter,
                              value);
        }
        return y + row_;
    }

    const ChannelSheet& sheet_;
    QPainter& painter_;
    qreal width_ = 0;
    qreal height_ = 0;
    QFont body_;
    QFont bold_;
    QFont heading_;
    std::vector<qreal> columns_;
    qreal headTop_ = 0;
    qreal bodyTop_ = 0;
    qreal bodyBottom_ = 0;
    qreal row_ = 0;
};

}  // namespace

void paintChannelSheet(const ChannelSheet& sheet, QPagedPaintDevice& device)
{
    // The A4 layout is set before the painter is opened on the device, so the first page already
    // has it.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                    QPageLayout::Millimeter));
    QPainter painter(&device);
    Layout layout(sheet, painter);
    // The counting pass gives the page count that the painting pass writes into each page's foot.
    const int total = layout.pages(false, 0);
    layout.pages(true, total);
}

QByteArray channelSheetPdf(const ChannelSheet& sheet)
{
    QByteArray bytes;
    // The buffer writes into bytes, so the PDF ends up in bytes.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(sheet.title + (sheet.fileName.isEmpty() ? QString() : QStringLiteral(" ") + sheet.fileName));
        writer.setCreator(QStringLiteral("KD72 Programmer"));
        // At 300 dots per inch every Layout measure is in these device pixels, and the fonts are
        // measured against the same device.
        writer.setResolution(300);
        paintChannelSheet(sheet, writer);
    }
    return bytes;
}

}  // namespace kd72::ui
