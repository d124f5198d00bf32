// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/EditHistory.h"

#include "base/MessageIds.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// What a step changed, in a few words: one channel, a run of channels, the
// options, the bands, or several of these.
UserMessage describeChange(const RadioSetUp& before, const RadioSetUp& after)
{
    // Rows count from 1, so 0 marks that no channel changed; lastRow ends at the highest changed
    // row.
    int firstRow = 0;
    int lastRow = 0;
    for (int row = 1; row <= ChannelCount; ++row) {
        if (before.channels[row - 1] != after.channels[row - 1]) {
            firstRow = firstRow == 0 ? row : firstRow;
            lastRow = row;
        }
    }
    const bool options = before.options != after.options;
    const bool bands = before.bands != after.bands;
    // The bools add as 0 or 1: a change to channel 3 plus the options gives 2, which is labelled
    // as several kinds.
    const int kinds = (firstRow > 0) + options + bands;
    if (kinds > 1)
        return {IdEditSeveral};
    if (options)
        return {IdEditOptions};
    if (bands)
        return {IdEditBands};
    // A run reports only its ends: if rows 4 and 9 changed, the label says 4 to 9 even though 5 to
    // 8 are equal.
    if (firstRow == lastRow)
        return {IdEditChannel, {channelNumberText(firstRow)}};
    return {IdEditChannels, {channelNumberText(firstRow), channelNumberText(lastRow)}};
}

}  // namespace

// last_ and saved_ start from the same set-up, so at first nothing is pending or unsaved.
EditHistory::EditHistory(Workspace& ws) : ws_(ws), last_(radioSetUp(ws)), saved_(last_) {}

void EditHistory::checkpoint()
{
    // While an EditStep gathers, changes stay pending until the step records them under its own
    // label.
    if (gathering())
        return;
    RadioSetUp now = radioSetUp(ws_);
    if (now == last_)
        return;
    steps_.record(describeChange(last_, now), last_, now);
    last_ = std::move(now);
}

bool EditHistory::hasPendingChange() const { return radioSetUp(ws_) != last_; }

// Unlike checkpoint, this runs while gathering and keeps the given label; last_ moves to now even
// when UndoHistory drops an empty change.
void EditHistory::record(UserMessage label)
{
    RadioSetUp now = radioSetUp(ws_);
    steps_.record(std::move(label), last_, now);
    last_ = std::move(now);
}

std::optional<AppliedStep> EditHistory::undo()
{
    // A pending change becomes the newest step first, so undo reverts it rather than the step
    // before it. last_ is then re-read so the restored set-up is not seen as a change.
    checkpoint();
    auto applied = steps_.undo(ws_);
    last_ = radioSetUp(ws_);
    return applied;
}

std::optional<AppliedStep> EditHistory::redo()
{
    checkpoint();
    auto applied = steps_.redo(ws_);
    last_ = radioSetUp(ws_);
    return applied;
}

void EditHistory::markSaved() { saved_ = radioSetUp(ws_); }

// The comparison is by value: undoing back to the saved set-up clears the unsaved state again.
bool EditHistory::hasUnsavedChanges() const { return radioSetUp(ws_) != saved_; }

void EditHistory::wordsChanged()
{
    // All three are translated so that comparing them with the workspace after a language switch
    // finds no change.
    steps_.translate(ws_.words);
    last_.translate(ws_.words);
    saved_.translate(ws_.words);
}

EditStep::EditStep(EditHistory& history, UserMessage label) : history_(history), label_(std::move(label))
{
    // The checkpoint must come before the increment; afterwards checkpoint would do nothing, and
    // earlier edits would merge into this step.
    history_.checkpoint();
    ++history_.gathering_;
}

EditStep::~EditStep()
{
    // The count drops before recording, so for nested steps only the outermost stops gathering.
    --history_.gathering_;
    history_.record(label_);
}

// Later changes then become a second step with the same label.
void EditStep::record() { history_.record(label_); }

}  // namespace kd72
