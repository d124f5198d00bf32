// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A stand-in for the Qt grid and its editors: it raises the grid's events in
// the grid's order (select-cell, move, click; a focused list loses its focus
// first) and keeps the editors' state, so the editing rules run without a
// window.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "codec/ToneList.h"
#include "editing/AutoFill.h"
#include "editing/CellEditing.h"
#include "editing/RepeatTimer.h"
#include "editing/RowOperations.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72::testing {

// Where the keyboard focus is. takeFocus compares the old and new values to decide which
// focus-lost event, if any, to raise.
enum class Focus { Grid, Frequency, Tone, Mode, Elsewhere };

// Only records what the code under test asks of the timer. advance() reads running, interval and
// elapsed to decide when a tick is due, and start() restarts the count from zero.
class FakeTimer : public RepeatTimer {
public:
    void start(int intervalMs) override
    {
        running = true;
        interval = intervalMs;
        elapsed = 0;
    }
    void setInterval(int intervalMs) override { interval = intervalMs; }
    void stop() override { running = false; }

    bool running = false;
    int interval = 0;
    int elapsed = 0;
};

// Implements EditorView over plain fields. CellEditing, RowOperations and AutoFill are given *this
// and read the selection, editors and lists through the overrides below.
class GridHarness : public EditorView {
public:
    // The number of rows a page shows. It sets PageUp/PageDown steps, scrolling and which rows
    // cellTop gives a position.
    static constexpr int VisibleRows = 18;

    // Selects band 1's list, sets BandSelect and the Step box, and fills the tone and mode lists,
    // so that chooseTone and chooseMode can find their items by text.
    GridHarness()
    {
        ws.bands.append(BandList::Band1Rx, "400-470MHz");
        ws.bands.select(BandList::Band1Rx, 0);
        ws.options.programSelect(OptionBox::BandSelect, Band1Item);
        ws.options.programSelect(OptionBox::Step, 4);
        lists[index(Editor::Tone)].items = toneListItems(ws.words);
        const Vocabulary& w = ws.words;
        lists[index(Editor::Mode)].items = {w.TextOff, w.TextComp, w.TextScrambler};
    }

    // --- what the user does ---
    void clickCell(int col, int row)
    {
        if (col < 1 || row < 1)
            return;  // fixed cells raise nothing
        // Focus is taken before selectCell, so a focused list loses its focus first. selectCell is
        // raised while col_ and row_ still name the old cell, and click after they name the new
        // one.
        takeFocus(Focus::Grid);
        editing.selectCell();
        col_ = col;
        row_ = row;
        scrollIntoView();
        editing.click();
        paint();
    }
    void pressKey(GridKey key)
    {
        // keyDown is raised before the selection moves. Rows are then clamped to 1..ChannelCount
        // and columns to 1..ColumnCount-1; for example, PageDown on row 190 goes to min(199, 208).
        editing.keyDown(key);
        int col = col_, row = row_;
        switch (key) {
        case GridKey::Up:
            row = std::max(1, row - 1);
            break;
        case GridKey::Down:
            row = std::min(ChannelCount, row + 1);
            break;
        case GridKey::Left:
            col = std::max(1, col - 1);
            break;
        case GridKey::Right:
            col = std::min(ColumnCount - 1, col + 1);
            break;
        case GridKey::PageUp:
            row = std::max(1, row - VisibleRows);
            break;
        case GridKey::PageDown:
            row = std::min(ChannelCount, row + VisibleRows);
            break;
        case GridKey::Home:
            col = 1;
            break;
        case GridKey::End:
            col = ColumnCount - 1;
            break;
        default:
            break;
        }
        // Raises no select or click when the key leaves the cell where it was, as Up does on row
        // 1.
        moveTo(col, row);
        paint();
    }
    void typeInGrid(char32_t c)
    {
        editing.charTyped(c);
        paint();
    }
    void turnWheel(bool down)
    {
        editing.wheel(down);
        // One row per notch, clamped the same way as the arrow keys.
        moveTo(col_, std::clamp(row_ + (down ? 1 : -1), 1, ChannelCount));
        paint();
    }
    // Keys typed while the frequency editor has the focus.
    void typeInEditor(const std::string& keys)
    {
        for (char key : keys) {
            // Stops at the first key after the editor has lost focus, for example after a key that
            // commits and hides it.
            if (focus != Focus::Frequency)
                return;
            // A key reaches the text only when frequencyCharTyped accepts it. Backspace removes
            // one character, and other keys are appended only below FrequencyEditorMaxLength.
            if (editing.frequencyCharTyped(static_cast<unsigned char>(key))) {
                if (key == '\b') {
                    if (!frequency.empty())
                        frequency.pop_back();
                } else if (frequency.size() < FrequencyEditorMaxLength) {
                    frequency += key;
                }
            }
            // The key-release event is raised only while the frequency editor still has the focus.
            if (focus == Focus::Frequency)
                editing.frequencyKeyReleased();
            paint();
        }
    }
    void clickIntoEditor(Editor editor)
    {
        takeFocus(editor == Editor::Frequency ? Focus::Frequency : editor == Editor::Tone ? Focus::Tone : Focus::Mode);
    }
    // The user picks an item of the tone list.
    void chooseTone(const std::string& text)
    {
        // The list takes focus before its item changes. Only the tone list raises a
        // selection-changed event; chooseMode raises none.
        clickIntoEditor(Editor::Tone);
        select(Editor::Tone, text);
        editing.toneSelectionChanged();
        paint();
    }
    void chooseMode(const std::string& text)
    {
        clickIntoEditor(Editor::Mode);
        select(Editor::Mode, text);
        paint();
    }
    // Focus to a control outside the grid, say a button under it.
    void focusElsewhere() { takeFocus(Focus::Elsewhere); }
    void scrollTo(int topRow)
    {
        topRow_ = topRow;
        paint();
    }
    // Holds the auto-fill button for `ms` milliseconds (press included).
    void holdAutoFill(int ms)
    {
        // Moves the focus first, so a focused list's focus-lost event runs before the press.
        focusElsewhere();
        autoFill.press();
        paint();
        advance(ms);
    }
    void advance(int ms)
    {
        // Fires each tick whose due time falls within ms, re-reading the timer after each tick
        // because the tick may change the interval or stop it. For example, with interval 100,
        // elapsed 30 and ms 250: a tick at 70, another at 170, then elapsed is left at 80.
        while (timer.running && ms >= timer.interval - timer.elapsed) {
            ms -= timer.interval - timer.elapsed;
            timer.elapsed = 0;
            autoFill.tick();
            paint();
        }
        if (timer.running)
            timer.elapsed += ms;
    }
    // Raised after every user action, as the grid repaints after each event.
    void paint() { editing.cellPainted(); }

    // --- helpers for setting up and checking ---
    void putChannel(int row, const std::string& frequency)
    {
        ws.table.setCell(ColRxFreq, row, frequency);
        // The receive frequency is set first, and fillNewChannel gives the other cells a new
        // channel's values.
        fillNewChannel(ws.table, row, ws.words);
    }
    const std::string& cell(int col, int row) const { return ws.table.cell(col, row); }
    bool visible(Editor e) const { return editors[index(e)].visible; }
    std::optional<Editor> openEditor() const
    {
        // The first visible editor in this order, or nullopt if none is open.
        for (Editor e : {Editor::Frequency, Editor::Tone, Editor::Mode})
            if (visible(e))
                return e;
        return std::nullopt;
    }

    // --- EditorView ---
    int gridColumn() const override { return col_; }
    int gridRow() const override { return row_; }
    void moveGridSelection(int col, int row) override
    {
        // The column moves first and then the row, each through moveTo, so a diagonal move raises
        // two select and click pairs and counts two moves.
        moveTo(col, row_);
        moveTo(col_, row);
    }
    void focusGrid() override { focus = Focus::Grid; }
    // The header row sits at 0, rows outside the visible window have no position, and the others
    // are 21 pixels apart; with topRow_ 5, row 7 gives 63.
    std::optional<int> cellTop(int, int row) const override
    {
        if (row == 0)
            return 0;
        if (row < topRow_ || row >= topRow_ + VisibleRows)
            return std::nullopt;
        return (row - topRow_ + 1) * 21;
    }
    void showEditor(Editor e, int col, int row) override
    {
        // An editor sits 2 pixels below its cell's top; for a cell off screen it is placed at -98.
        editors[index(e)] = {true, cellTop(col, row).value_or(-100) + 2};
    }
    void hideEditor(Editor e) override
    {
        editors[index(e)].visible = false;
        // Hiding the editor that holds the focus sends the focus Elsewhere directly, without
        // raising a focus-lost event.
        if ((e == Editor::Frequency && focus == Focus::Frequency) || (e == Editor::Tone && focus == Focus::Tone) ||
            (e == Editor::Mode && focus == Focus::Mode))
            focus = Focus::Elsewhere;
    }
    bool isEditorVisible(Editor e) const override { return visible(e); }
    int editorTop(Editor e) const override { return editors[index(e)].top; }
    std::string frequencyText() const override { return frequency; }
    void setFrequencyText(const std::string& text) override { frequency = text; }
    void focusFrequencyEditor() override { focus = Focus::Frequency; }
    std::string listText(Editor list) const override
    {
        const List& l = lists[index(list)];
        // Empty text while no item is selected.
        return l.selected >= 0 ? l.items[l.selected] : std::string{};
    }
    void selectListItem(Editor list, const std::string& text) override { select(list, text); }

    Workspace ws;
    FakeTimer timer;
    // Declared after ws and timer, which they take by reference, because members are built in
    // declaration order.
    CellEditing editing{ws, *this};
    RowOperations rows{ws, *this};
    AutoFill autoFill{ws, *this, timer};
    std::string frequency;
    Focus focus = Focus::Grid;
    // Counted only in moveTo and only when the cell changes.
    int moves = 0;  // moves of the grid's selection

private:
    struct EditorState {
        bool visible = false;
        int top = 0;
    };
    struct List {
        std::vector<std::string> items;
        int selected = -1;
    };
    static int index(Editor e) { return static_cast<int>(e); }

    void select(Editor list, const std::string& text)
    {
        // Text that is not in the list leaves the previous selection as it was.
        List& l = lists[index(list)];
        const auto it = std::find(l.items.begin(), l.items.end(), text);
        if (it != l.items.end())
            l.selected = static_cast<int>(it - l.items.begin());
    }
    void takeFocus(Focus next)
    {
        // Raises nothing when the focus stays where it is. Only leaving the tone or mode list
        // raises a focus-lost event, after focus already names the new place.
        const Focus previous = focus;
        focus = next;
        if (previous == next)
            return;
        if (previous == Focus::Tone)
            editing.toneFocusLost();
        else if (previous == Focus::Mode)
            editing.modeFocusLost();
    }
    void moveTo(int col, int row)
    {
        // A move to the current cell raises no events and is not counted.
        if (col == col_ && row == row_)
            return;
        editing.selectCell();
        col_ = col;
        row_ = row;
        ++moves;
        scrollIntoView();
        editing.click();
    }
    void scrollIntoView()
    {
        // Scrolls just enough to show the row: with topRow_ 1, row 19 makes topRow_ 2.
        if (row_ < topRow_)
            topRow_ = row_;
        else if (row_ >= topRow_ + VisibleRows)
            topRow_ = row_ - VisibleRows + 1;
    }

    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    // Both arrays are indexed by the Editor value through index(), which gives three slots each.
    std::array<EditorState, 3> editors{};
    std::array<List, 3> lists{};
};

}  // namespace kd72::testing
