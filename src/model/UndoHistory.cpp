// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/UndoHistory.h"

#include "model/Workspace.h"

namespace kd72 {

void UndoHistory::record(UserMessage label, const RadioSetUp& before, const RadioSetUp& after)
{
    // An equal pair adds nothing and keeps the steps that could still be redone.
    if (before == after)
        return;
    // Options and band lists are kept whole, but channel cells only where they differ.
    Step step{std::move(label), {}, before.options, after.options, before.bands, after.bands};
    for (int row = 1; row <= ChannelCount; ++row) {
        const RowCells& was = before.channels[row - 1];
        const RowCells& is = after.channels[row - 1];
        for (int col = ColRxFreq; col < ColumnCount; ++col)
            if (was[col] != is[col])
                step.cells.push_back({col, row, was[col], is[col]});
    }
    // Any undone steps are dropped before the new one is added, so they can no longer be redone.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    // Past the depth the oldest step goes: with depth 200, the 201st push drops steps_[0] and
    // leaves done_ at 200.
    if (steps_.size() > depth_)
        steps_.pop_front();
    done_ = steps_.size();
}

AppliedStep UndoHistory::apply(const Step& step, Workspace& ws, bool forward)
{
    // Cells are set directly, with no coupling rules, and only the changed ones, so the workspace
    // must stand at the step's other end.
    for (const CellChange& change : step.cells)
        ws.table.setCell(change.col, change.row, forward ? change.after : change.before);
    ws.options.restore(forward ? step.optionsAfter : step.optionsBefore);
    ws.bands.restore(forward ? step.bandsAfter : step.bandsBefore);
    AppliedStep applied{step.label, std::nullopt};
    // Cells are ordered by row, so the front change holds the lowest changed row.
    if (!step.cells.empty())
        applied.firstRow = step.cells.front().row;
    return applied;
}

std::optional<AppliedStep> UndoHistory::undo(Workspace& ws)
{
    if (!canUndo())
        return std::nullopt;
    // done_ drops before indexing: with done_ 3, undo applies steps_[2] backward and leaves 2, and
    // redo then applies steps_[2] forward and restores 3.
    return apply(steps_[--done_], ws, false);
}

std::optional<AppliedStep> UndoHistory::redo(Workspace& ws)
{
    if (!canRedo())
        return std::nullopt;
    return apply(steps_[done_++], ws, true);
}

void UndoHistory::translate(const Vocabulary& words)
{
    // Only cell texts are translated; labels, options and bands stay as recorded.
    for (Step& step : steps_) {
        for (CellChange& change : step.cells) {
            change.before = translatedCell(change.col, change.before, words);
            change.after = translatedCell(change.col, change.after, words);
        }
    }
}

void UndoHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

}  // namespace kd72
