// SPDX-License-Identifier: GPL-3.0-or-later
// The main window taking back the unsaved set-up a recovery copy kept.

#include <QFileInfo>

#include "base/MessageIds.h"
#include "files/ChannelFile.h"
#include "model/EditHistory.h"
#include "ui/ChannelPage.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace kd72::ui {

bool MainWindow::recover(const QString& path)
{
    if (!prepareWholeTable())
        return false;
    {
        // One undo step; nothing is marked saved, so the changes stay unsaved.
        const EditStep step(*history_, {IdEditOpen, {ss(QFileInfo(path).fileName())}});
        if (auto error = openChannelFile(ss(path), ws_)) {
            showFileError(*error);
            return false;
        }
    }
    showBandCaption();
    channelPage_->hideEditors();
    return true;
}

}  // namespace kd72::ui
