// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Workspace.h"

#include "table/FrequencyCommit.h"

namespace kd72 {

void sendallcell(Workspace& ws)
{
    // Listeners hear only when the commit moved a typed value into the band in force.
    if (const auto moved = sendallcell(ws.table, ws.edit.CurCol, ws.edit.CurRow, ws.words, ws.bandTextInForce()))
        ws.movedIntoBand.notify(*moved);
}

void newTable(Workspace& ws)
{
    ws.options.resetForNewTable();
    ws.table.clearChannels();
    // After New or Clear the dialog's next OK is a notice's, so pressing OK again changes nothing.
    ws.edit.PendingAction = PendingNotice;
}

void clearChannels(Workspace& ws)
{
    ws.table.clearChannels();
    ws.edit.PendingAction = PendingNotice;
}

void acceptPending(Workspace& ws)
{
    // Only New and Clear act; PendingNone, PendingNotice and any unknown code fall to the default,
    // which does nothing.
    switch (ws.edit.PendingAction) {
    case PendingNewTable:
        newTable(ws);
        break;
    case PendingClearChannels:
        clearChannels(ws);
        break;
    default:
        break;
    }
}

}  // namespace kd72
