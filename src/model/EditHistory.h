// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "base/UserMessage.h"
#include "model/RadioSetUp.h"
#include "model/UndoHistory.h"

namespace kd72 {

struct Workspace;

// Everything an editor of a workspace keeps about its changes: the undo
// steps, and the set-up as it was last opened, saved, read or written, which
// tells whether there are unsaved changes. Changes are gathered into steps
// at checkpoints: whatever changed since the last one becomes one step.
class EditHistory {
public:
    // The set-up of `ws` as it stands is taken as saved and as the start of
    // the steps.
    explicit EditHistory(Workspace& ws);

    // Records what changed since the last checkpoint as one step, labelled
    // by what it changed. Does nothing inside an EditStep.
    void checkpoint();
    // Whether the set-up changed since the last checkpoint.
    bool hasPendingChange() const;
    // Whether an EditStep is gathering its changes.
    bool gathering() const { return gathering_ > 0; }

    bool canUndo() const { return steps_.canUndo(); }
    bool canRedo() const { return steps_.canRedo(); }
    // Records a pending change first, so that it is what gets undone.
    std::optional<AppliedStep> undo();
    std::optional<AppliedStep> redo();

    // The set-up as it stands is what was last opened, saved, read or written.
    void markSaved();
    // Whether the set-up differs from that.
    bool hasUnsavedChanges() const;

    // The workspace has new words (a language switch): the saved set-up and
    // every step speak them too, so that a switch is no change.
    void wordsChanged();

private:
    friend class EditStep;
    void record(UserMessage label);

    Workspace& ws_;
    UndoHistory steps_;
    RadioSetUp last_;   // the set-up at the last checkpoint
    RadioSetUp saved_;  // the set-up last opened, saved, read or written
    int gathering_ = 0;
};

// One undo step around a change of the whole set-up: New, Clear, Open, a
// read, a paste, an import. Changes made before it become a step of their
// own; everything changed while it lives is the one step `label`.
class EditStep {
public:
    EditStep(EditHistory& history, UserMessage label);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // Records what changed so far as one step and gathers anew: a transfer
    // dialog may read the radio twice before it closes.
    void record();

private:
    EditHistory& history_;
    UserMessage label_;
};

}  // namespace kd72
