// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <utility>

#include "base/UserMessage.h"

namespace kd72 {
struct Workspace;
}

namespace kd72::ui {

// The "信道编辑" page: the channel grid with its overlaid editors and the five
// buttons below it. It shows the workspace's table; it does not own the data.
class ChannelPage : public QWidget {
    Q_OBJECT
public:
    explicit ChannelPage(Workspace& ws, QWidget* parent = nullptr);
    ~ChannelPage() override;

    // Commands that use the whole table call this first: commits a value
    // still being typed (sendallcell when the frequency editor is visible).
    // Throws ConversionError like sendallcell.
    void commitTyping();
    // Hides the frequency editor, the tone list and the mode list.
    void hideEditors();
    // Hides the tone list alone, writing nothing back.
    void hideToneList();
    // Empties the frequency editor's text.
    void clearFrequencyEditor();
    // Moves the grid's selection to column 1, then to row 1, with the grid's
    // usual select-cell and click events.
    void moveSelectionToStart();
    // The page became visible: no editor stays open and no control of another
    // page keeps the focus.
    void pageShown();
    // A language pack changed the workspace's words: the tone list's item 0
    // and the mode list take them.
    void retranslate();

    // Whether an edit is under way that ends later as a whole: a frequency
    // being typed (the editor has the focus) or auto-fill held down.
    bool editInProgress() const;

    // The channels to copy: the run selected by clicks on channel numbers,
    // or the current channel when none is selected.
    std::pair<int, int> channelsToCopy() const;
    // Marks channels first to last as selected.
    void selectChannels(int first, int last);
    // Makes `row` the current channel (CurRow) without moving the grid's
    // selection, scrolls it into view, closes the editors and ends a
    // selection of channels: where an undo changed the table.
    void showChannel(int row);
    // The Edit menu's insert and remove at the current channel, shifting the
    // channels below. Insert is false when channel 199 is in use and would be
    // pushed out; a value being typed that cannot be committed is reported
    // (conversionFailed) and then nothing moves.
    bool insertChannel();
    void removeChannel();
    // Draws the current channel's mark where CurRow is now and tells
    // currentChannelChanged when it moved (or always, with `retell`).
    void showMarks(bool retell = false);

signals:
    // "清除信道" was clicked; the main window asks for confirmation.
    void clearChannelsRequested();
    // A conversion error ended a user's action; the window shows it once.
    void conversionFailed(const kd72::UserMessage& message);
    // The current channel (CurRow) is another one now.
    void currentChannelChanged(int row);
    // An edit that was under way (see editInProgress) has ended.
    void editEnded();

private:
    struct Private;
    Private* d;
};

}  // namespace kd72::ui
