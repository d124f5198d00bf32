// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/FrequencyCommit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "base/ExactDecimal.h"
#include "base/NumberText.h"
#include "table/ChannelTable.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

// Frequencies in units of 10 Hz.
constexpr std::int64_t RasterCeiling = 55000000;  // 550 MHz: nothing above is snapped
constexpr std::int64_t Raster5kHz = 500;
constexpr std::int64_t Raster6250Hz = 625;
constexpr std::int64_t UnitsPerMHz = 100000;
constexpr int HundredHertzPlaces = 4;  // decimals of MHz that 100 Hz takes

constexpr std::size_t FrequencyTextLength = 9;
constexpr std::size_t MaxPadding = 6;

// The first multiple of `step` at or above v.
std::int64_t upToMultiple(std::int64_t v, std::int64_t step)
{
    const std::int64_t below = (v % step + step) % step;
    return below == 0 ? v : v + step - below;
}

// The frequency text of v / 100000 MHz: the shortest decimal (no trailing
// zeros; a full stop after a whole number), then zeros up to nine characters,
// at most six of them.
std::string frequencyText(std::int64_t v)
{
    char buffer[32];
    char* end = buffer;
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (v < 0)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, magnitude / UnitsPerMHz).ptr;
    *end++ = '.';
    std::uint64_t fraction = magnitude % UnitsPerMHz;
    for (std::uint64_t place = UnitsPerMHz / 10; fraction != 0; place /= 10) {
        *end++ = static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
    std::string text(buffer, end);
    const std::size_t padding = std::min(MaxPadding, FrequencyTextLength - std::min(FrequencyTextLength, text.size()));
    return text.append(padding, '0');
}

struct Committed {
    std::string text;
    bool movedIntoBand = false;
};

Committed commit(std::string_view typed, std::string_view bandText)
{
    // The typed text is read exactly: a value just above a raster point must
    // not become one a hair below it, which the truncation would then drop
    // by a whole 100 Hz.
    ExactDecimal f = ExactDecimal::readOrThrow(typed);
    bool moved = false;
    const ExactDecimal lo = ExactDecimal::readOrThrow(charactersAt(bandText, 1, 3));
    if (lo > f) {
        f = lo;
        moved = true;
    }
    const ExactDecimal hi = ExactDecimal::readOrThrow(charactersAt(bandText, 5, 7));
    if (f > hi) {
        f = hi;
        moved = true;
    }

    // Truncate to 100 Hz first and then only move upwards, to the first
    // point of either raster; from 550 MHz on nothing is snapped, and 550 MHz
    // is a point of the 5 kHz raster. The limits are three characters at
    // most, so v is far from the int64 limits.
    std::int64_t v = f.scaledTruncated(HundredHertzPlaces) * 10;
    if (v < RasterCeiling)
        v = std::min(upToMultiple(v, Raster5kHz), upToMultiple(v, Raster6250Hz));

    return {frequencyText(v), moved};
}

}  // namespace

std::string commitFrequency(std::string_view typed, std::string_view bandText) { return commit(typed, bandText).text; }

std::optional<BandMove> sendcell(ChannelTable& table, int col, int row, std::string_view bandText)
{
    std::string typed = table.cell(col, row);
    Committed committed = commit(typed, bandText);
    table.setCell(col, row, committed.text);
    if (!committed.movedIntoBand)
        return std::nullopt;
    return BandMove{std::move(typed), std::move(committed.text), std::string(bandText)};
}

RowCells newChannel(const std::string& rxFrequency, const Vocabulary& words)
{
    RowCells cells;
    cells[ColRxFreq] = rxFrequency;
    cells[ColTxFreq] = rxFrequency;
    cells[ColRxTone] = words.TextOff;
    cells[ColTxTone] = words.TextOff;
    cells[ColPower] = words.TextHigh;
    cells[ColBandwidth] = words.TextWide;
    cells[ColScanAdd] = words.TextOn;
    cells[ColDtmf] = words.TextOff;
    cells[ColPttId] = words.TextOn;
    cells[ColVoiceMode] = words.TextOff;
    return cells;
}

void fillNewChannel(ChannelTable& table, int row, const Vocabulary& words)
{
    table.setRow(row, newChannel(table.cell(ColRxFreq, row), words));
}

std::optional<BandMove> sendallcell(ChannelTable& table, int col, int row, const Vocabulary& words,
                                    std::string_view bandText)
{
    if (row < 1 || row > ChannelCount)
        return std::nullopt;

    const bool isFrequencyColumn = col == ColRxFreq || col == ColTxFreq;
    if (table.isChannel(row) && table.cell(ColRxTone, row).empty()) {
        // A channel just entered. Its receive frequency is what gets copied
        // into the transmit cell, so that is the text to commit, whichever
        // cell is current.
        auto moved = sendcell(table, ColRxFreq, row, bandText);
        fillNewChannel(table, row, words);
        return moved;
    }
    if (isFrequencyColumn && !table.cell(col, row).empty())
        return sendcell(table, col, row, bandText);
    if (!table.isChannel(row)) {
        for (int c = ColRxTone; c < ColumnCount; ++c)
            table.setCell(c, row, {});
    }
    return std::nullopt;
}

}  // namespace kd72
