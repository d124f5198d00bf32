// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/UserMessage.h"

namespace kd72 {

struct Workspace;

// The recovery copies of the window: while the set-up has unsaved changes,
// each running program keeps it as a channel file of its own in the
// recovery folder, so that a crash, a kill or a lost session loses none of
// it. What a program that is no longer running left there is offered at the
// next start.
class RecoveryCopies {
public:
    // A copy a program left behind, and when it was written.
    struct LeftBehind {
        std::string path;
        std::time_t written = 0;

        bool operator==(const LeftBehind&) const = default;
    };

    // The copies of the program `pid` in `folder` (made when needed).
    explicit RecoveryCopies(std::string folder, long pid);

    // Writes this program's copy of `ws` (safely, like every save) unless
    // the copy holds it already; nullopt, or why it could not be written.
    std::optional<UserMessage> keep(const Workspace& ws);
    // Removes this program's copy: there is nothing unsaved any more.
    void discard();
    const std::string& path() const { return path_; }

    // The copies of programs that are no longer running (one of this
    // program's number is from an earlier one), newest first.
    std::vector<LeftBehind> leftBehind() const;

private:
    std::string folder_;
    long pid_;
    std::string path_;
    std::string kept_;  // the bytes of the copy as last written
};

// The recovery folder: $XDG_DATA_HOME/kd72/recovery, or
// ~/.local/share/kd72/recovery. `environment` looks up a variable (getenv).
std::string recoveryFolder(const std::function<const char*(const char* name)>& environment);

}  // namespace kd72
