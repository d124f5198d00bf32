#include "table/FrequencyCommit.h"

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
constexpr std::int64_t SnapStep = 5;
constexpr std::int64_t UnitsPerMHz = 100000;
constexpr int HundredHertzPlaces = 4;  // decimals of MHz that 100 Hz takes

constexpr std::size_t FrequencyTextLength = 9;
constexpr std::size_t MaxPadding = 6;

bool onRaster(std::int64_t v) { return v % Raster5kHz == 0 || v % Raster6250Hz == 0; }

// The shortest decimal text of v / 100000 MHz: no trailing zeros, no decimal
// mark for a whole number.
std::string megahertzText(std::int64_t v)
{
    const bool negative = v < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / UnitsPerMHz);
    std::string fraction = std::to_string(magnitude % UnitsPerMHz);
    fraction.insert(0, 5 - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        text += '.' + fraction;
    return text;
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

    // Truncate to 100 Hz first and then only move upwards. The limits are
    // three characters at most, so v is far from the int64 limits.
    std::int64_t v = f.scaledTruncated(HundredHertzPlaces) * 10;
    while (v < RasterCeiling && !onRaster(v))
        v += SnapStep;

    std::string text = megahertzText(v);
    if (text.find('.') == std::string::npos)
        text += '.';
    for (std::size_t pad = 0; pad < MaxPadding && text.size() < FrequencyTextLength; ++pad)
        text += '0';
    return {std::move(text), moved};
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
