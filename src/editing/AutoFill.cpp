// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/AutoFill.h"

#include <array>

#include "base/NumberText.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {

// Maps the selected step item to MHz; for example, item 3 gives 0.0125. Any index outside 0 to 4,
// including a negative one for no selection, gives 0, so addNext then commits the current
// frequency again.
double autoFillStep(const OptionModel& options)
{
    // "5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"
    static constexpr std::array<double, 5> steps{0.005, 0.00625, 0.01, 0.0125, 0.025};
    const int item = options.selected(OptionBox::Step);
    return item >= 0 && item < static_cast<int>(steps.size()) ? steps[item] : 0.0;
}

AutoFill::AutoFill(Workspace& ws, EditorView& view, RepeatTimer& timer) : ws_(ws), view_(view), timer_(timer) {}

// The timer is started before any work so that the catch below can stop it. SkipToggle keeps the
// grid's following click from toggling a setting cell. A row that is not yet a channel gets band
// 1's first three characters, committed into the band in force, plus default settings. A channel
// without receive tone goes to sendallcell. Otherwise the next channel is added, unless this is
// the last row.
void AutoFill::press()
{
    EditingState& e = ws_.edit;
    e.SkipToggle = true;
    timer_.start(FirstRepeatMs);
    try {
        if (e.CurRow < 1)
            e.CurRow = 1;
        const double step = autoFillStep(ws_.options);
        ChannelTable& table = ws_.table;
        if (!table.isChannel(e.CurRow)) {
            const std::string band1 = ws_.bands.text(BandList::Band1Rx);
            table.setCell(ColRxFreq, e.CurRow, commitFrequency(band1.substr(0, 3), ws_.bandTextInForce()));
            fillNewChannel(table, e.CurRow, ws_.words);
            view_.moveGridSelection(e.CurCol, e.CurRow);
        } else if (table.cell(ColRxTone, e.CurRow).empty()) {
            sendallcell(ws_);
        } else if (e.CurRow < ChannelCount) {
            addNext(step);
        }
        showCurrentFrequency();
    } catch (...) {
        timer_.stop();
        throw;
    }
}

// The first tick comes after FirstRepeatMs; each tick resets the interval to RepeatMs. At the last
// channel it returns without stopping the timer, so later ticks also return until release.
void AutoFill::tick()
{
    EditingState& e = ws_.edit;
    e.SkipToggle = true;
    timer_.setInterval(RepeatMs);
    if (e.CurRow >= ChannelCount)
        return;
    try {
        if (e.CurRow < 1)
            e.CurRow = 1;
        addNext(autoFillStep(ws_.options));
        showCurrentFrequency();
    } catch (...) {
        timer_.stop();
        throw;
    }
}

void AutoFill::release() { timer_.stop(); }

// For example, with a step of 0.0125 and 145.0000 in the current row, f is 145.0125. If f passes
// band 1's upper limit, it restarts at band 1's lower limit.
void AutoFill::addNext(double step)
{
    EditingState& e = ws_.edit;
    ChannelTable& table = ws_.table;
    // Start value and wrap-around always come from band 1, whichever band is
    // in force; the commit below still limits to the band in force.
    const std::string band1 = ws_.bands.text(BandList::Band1Rx);
    double f = readNumber(table.cell(ColRxFreq, e.CurRow)) + step;
    if (f > readNumberAt(band1, 5, 7))
        f = readNumberAt(band1, 1, 3);
    // Committed before anything is written, so a failing step adds nothing.
    std::string committed = commitFrequency(shortestText(f), ws_.bandTextInForce());
    // The row moves on only after the commit succeeded, so the new value goes into the row below
    // the one it was derived from.
    ++e.CurRow;
    table.setCell(ColRxFreq, e.CurRow, std::move(committed));
    fillNewChannel(table, e.CurRow, ws_.words);
    view_.moveGridSelection(e.CurCol, e.CurRow);
}

// Only a frequency column's text is shown in the frequency editor; other columns leave the
// editor's text alone.
void AutoFill::showCurrentFrequency()
{
    const EditingState& e = ws_.edit;
    if (e.CurCol == ColRxFreq || e.CurCol == ColTxFreq)
        view_.setFrequencyText(ws_.table.cell(e.CurCol, e.CurRow));
}

}  // namespace kd72
