// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace kd72::ui {

// The printable channel sheet: what a dealer hands a customer with the
// radio. All texts are in the display language already.
struct ChannelSheet {
    QString title;            // "KD72"
    QString fileName;         // the channel file the set-up came from; may be empty
    QString date;             // the day it was printed
    QString pagePattern;      // "Page %1 of %2"
    QStringList headers;      // the channel table's eleven column headers
    QList<QStringList> rows;  // the non-empty channels, eleven texts each
    QString optionsHeading;
    QList<QPair<QString, QString>> options;  // a label and its value
};

// Lays the sheet out on A4 pages of `device`: on each page a head line with
// the title, the file name and the date, the channel table with its headers
// repeated, and the page number at the foot; the options follow the table.
void paintChannelSheet(const ChannelSheet& sheet, QPagedPaintDevice& device);

// The sheet as the bytes of a PDF file.
QByteArray channelSheetPdf(const ChannelSheet& sheet);

}  // namespace kd72::ui
