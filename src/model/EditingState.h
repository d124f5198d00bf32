// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kd72 {

// What the confirmation dialog's OK button carries out.
enum PendingActionCode : int {
    PendingNone = 0,
    PendingNotice = 1,
    PendingNewTable = 2,
    PendingClearChannels = 3,
};

// The program's own record of the current cell and of the editing in progress.
// CurCol/CurRow follow the grid's selection but can move without it (moving a
// channel up or down), so all editing works on them, never on the grid.
struct EditingState {
    int CurCol = 1;
    int CurRow = 1;
    int EditRow = 0;
    bool SkipToggle = false;
    int PendingAction = PendingNone;
};

}  // namespace kd72
