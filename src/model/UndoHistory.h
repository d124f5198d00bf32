// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/UserMessage.h"
#include "model/RadioSetUp.h"

namespace kd72 {

struct Workspace;

// What one undo or redo did: the step's label and the first channel row it
// changed, if it changed any.
struct AppliedStep {
    UserMessage label;
    std::optional<int> firstRow;
};

// The undo and redo steps of a set-up. A step keeps only what it changed:
// the cells that differ and the options and band lists before and after.
// The oldest steps go once there are more than `depth`.
class UndoHistory {
public:
    static constexpr std::size_t DefaultDepth = 200;

    explicit UndoHistory(std::size_t depth = DefaultDepth) : depth_(depth) {}

    // The change from `before` to `after` as one step; nothing when they are
    // equal. The steps undone so far cannot be redone after it.
    void record(UserMessage label, const RadioSetUp& before, const RadioSetUp& after);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    std::size_t undoCount() const { return done_; }

    // Puts the set-up of `ws` back to what it was before the newest step, as
    // the program: no coupling rule runs. `ws` must stand where that step
    // left it.
    std::optional<AppliedStep> undo(Workspace& ws);
    // Does the newest undone step again.
    std::optional<AppliedStep> redo(Workspace& ws);

    // The texts of every step in the language of `words`.
    void translate(const Vocabulary& words);
    void clear();

private:
    struct CellChange {
        int col;
        int row;
        std::string before;
        std::string after;
    };
    struct Step {
        UserMessage label;
        std::vector<CellChange> cells;  // by row, then column
        OptionModel::State optionsBefore;
        OptionModel::State optionsAfter;
        BandLists bandsBefore;
        BandLists bandsAfter;
    };
    static AppliedStep apply(const Step& step, Workspace& ws, bool forward);

    std::size_t depth_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
};

}  // namespace kd72
