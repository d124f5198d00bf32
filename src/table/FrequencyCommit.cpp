#include "table/FrequencyCommit.h"

#include <cmath>
#include <cstdint>

#include "base/NumberText.h"
#include "table/ChannelTable.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

// Frequencies in units of 10 Hz.
constexpr std::int64_t RasterCeiling = 55000000;  // 550 MHz: nothing above is snapped
constexpr std::int64_t Raster5kHz = 500;
constexpr std::int64_t Raster6250Hz = 625;
constexpr std::int64_t SnapStep = 5;
constexpr double UnitsPerMHz = 100000;

constexpr std::size_t FrequencyTextLength = 9;
constexpr std::size_t MaxPadding = 6;

bool onRaster(std::int64_t v) { return v % Raster5kHz == 0 || v % Raster6250Hz == 0; }

}  // namespace

std::string commitFrequency(std::string_view typed, std::string_view bandText)
{
    double f = readNumber(typed);
    const double lo = readNumberAt(bandText, 1, 3);
    if (lo > f)
        f = lo;
    const double hi = readNumberAt(bandText, 5, 7);
    if (f > hi)
        f = hi;

    // Truncate to 100 Hz first and then only move upwards, so that a typed
    // 400.0125 held as 400.01249999... still lands on 400.01250.
    std::int64_t v = static_cast<std::int64_t>(std::trunc(f * 10000)) * 10;
    while (v < RasterCeiling && !onRaster(v))
        v += SnapStep;

    std::string text = shortestText(static_cast<double>(v) / UnitsPerMHz);
    if (text.find('.') == std::string::npos)
        text += '.';
    for (std::size_t pad = 0; pad < MaxPadding && text.size() < FrequencyTextLength; ++pad)
        text += '0';
    return text;
}

void sendcell(ChannelTable& table, int col, int row, std::string_view bandText)
{
    table.setCell(col, row, commitFrequency(table.cell(col, row), bandText));
}

void fillNewChannel(ChannelTable& table, int row, const Vocabulary& words)
{
    table.setCell(ColTxFreq, row, table.cell(ColRxFreq, row));
    table.setCell(ColRxTone, row, words.TextOff);
    table.setCell(ColTxTone, row, words.TextOff);
    table.setCell(ColPower, row, words.TextHigh);
    table.setCell(ColBandwidth, row, words.TextWide);
    table.setCell(ColScanAdd, row, words.TextOn);
    table.setCell(ColDtmf, row, words.TextOff);
    table.setCell(ColPttId, row, words.TextOn);
    table.setCell(ColVoiceMode, row, words.TextOff);
}

void sendallcell(ChannelTable& table, int col, int row, const Vocabulary& words, std::string_view bandText)
{
    if (row < 1 || row > ChannelCount)
        return;

    const bool isFrequencyColumn = col == ColRxFreq || col == ColTxFreq;
    if (table.isChannel(row) && table.cell(ColRxTone, row).empty()) {
        // A channel just entered. Its receive frequency is what gets copied
        // into the transmit cell, so that is the text to commit, whichever
        // cell is current.
        sendcell(table, ColRxFreq, row, bandText);
        fillNewChannel(table, row, words);
    } else if (isFrequencyColumn && !table.cell(col, row).empty()) {
        sendcell(table, col, row, bandText);
    } else if (!table.isChannel(row)) {
        for (int c = ColRxTone; c < ColumnCount; ++c)
            table.setCell(c, row, {});
    }
}

}  // namespace kd72
