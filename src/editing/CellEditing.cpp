// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/CellEditing.h"

#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace kd72 {

namespace {

bool isFrequencyColumn(int col) { return col == ColRxFreq || col == ColTxFreq; }
bool isToneColumn(int col) { return col == ColRxTone || col == ColTxTone; }

// Counts UTF-8 characters by skipping continuation bytes (those of form 10xxxxxx); for example,
// "145.12500" counts 9.
std::size_t characterCount(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

CellEditing::CellEditing(Workspace& ws, EditorView& view) : ws_(ws), view_(view) {}

// Both a selection move and the Enter path commit through sendallcell on the whole workspace.
void CellEditing::commitCurrent() { sendallcell(ws_); }

void CellEditing::selectCell() { commitCurrent(); }

void CellEditing::click() { openCurrentCell(); }

void CellEditing::hideEditors()
{
    view_.hideEditor(Editor::Frequency);
    view_.hideEditor(Editor::Tone);
    view_.hideEditor(Editor::Mode);
}

// Reads the grid's selection into the shared state first, so every later step uses the new cell.
// The receive frequency opens on any row, so a new channel can be typed; the other columns need an
// existing channel. The tone and mode lists record EditRow, the row they will write back to.
void CellEditing::openCurrentCell()
{
    hideEditors();
    EditingState& e = ws_.edit;
    e.CurCol = view_.gridColumn();
    e.CurRow = view_.gridRow();
    const int col = e.CurCol;
    const int row = e.CurRow;
    const bool channel = ws_.table.isChannel(row);
    const std::string& text = ws_.table.cell(col, row);

    if (col == ColRxFreq || (col == ColTxFreq && channel)) {
        view_.setFrequencyText(text);
        view_.showEditor(Editor::Frequency, col, row);
    } else if (isToneColumn(col) && channel) {
        view_.showEditor(Editor::Tone, col, row);
        view_.selectListItem(Editor::Tone, text);
        e.EditRow = row;
    } else if (col == ColVoiceMode && channel) {
        view_.selectListItem(Editor::Mode, text);
        view_.showEditor(Editor::Mode, col, row);
        e.EditRow = row;
    } else if (col >= ColPower && col <= ColPttId && channel && !e.SkipToggle) {
        toggle(col, row);
    }
    // Cleared on every open, so a set flag suppresses exactly one toggle.
    e.SkipToggle = false;
}

// Anything other than the first word, empty text included, becomes that word; for example, a power
// cell that is not TextHigh becomes TextHigh.
void CellEditing::toggle(int col, int row)
{
    const Vocabulary& w = ws_.words;
    const std::string& text = ws_.table.cell(col, row);
    std::string next;
    if (col == ColPower)
        next = text == w.TextHigh ? w.TextLow : w.TextHigh;
    else if (col == ColBandwidth)
        next = text == w.TextWide ? w.TextNarrow : w.TextWide;
    else
        next = text == w.TextOff ? w.TextOn : w.TextOff;
    ws_.table.setCell(col, row, std::move(next));
}

// The arrows look at the grid's position before the move; Delete and Backspace act on the cell
// recorded in the editing state.
void CellEditing::keyDown(GridKey key)
{
    EditingState& e = ws_.edit;
    const int col = view_.gridColumn();
    const int row = view_.gridRow();
    switch (key) {
    // The click after an arrow move opens the new cell without toggling it.
    // An arrow that cannot move raises no click, and a flag left standing
    // would swallow the toggle of the next real click.
    case GridKey::Up:
        e.SkipToggle = e.SkipToggle || row > 1;
        break;
    case GridKey::Down:
        e.SkipToggle = e.SkipToggle || row < ChannelCount;
        break;
    case GridKey::Left:
        e.SkipToggle = e.SkipToggle || col > ColRxFreq;
        break;
    case GridKey::Right:
        e.SkipToggle = e.SkipToggle || col < ColVoiceMode;
        break;
    case GridKey::Delete:
        // Row 0 holds the headers, so it is never cleared.
        if (e.CurRow >= 1)
            ws_.table.clearRow(e.CurRow);
        break;
    case GridKey::Backspace:
        // Only a committed frequency is cleared; a half-typed one is the
        // frequency editor's business.
        if (isFrequencyColumn(e.CurCol) &&
            characterCount(ws_.table.cell(e.CurCol, e.CurRow)) == FrequencyEditorMaxLength)
            ws_.table.setCell(e.CurCol, e.CurRow, "");
        break;
    default:
        break;
    }
}

// Typing a digit on the grid replaces the editor's text with that one digit, so typing starts a
// new value rather than appending to the old one.
void CellEditing::charTyped(char32_t c)
{
    const EditingState& e = ws_.edit;
    const bool frequencyCell = e.CurCol == ColRxFreq || (e.CurCol == ColTxFreq && ws_.table.isChannel(e.CurRow));
    if (!frequencyCell || !view_.isEditorVisible(Editor::Frequency))
        return;
    if (c == EnterChar) {
        view_.focusFrequencyEditor();
    } else if (c >= U'0' && c <= U'9') {
        view_.setFrequencyText(std::string(1, static_cast<char>(c)));
        view_.focusFrequencyEditor();
    }
}

// Only turns over the columns after ColTxTone set the flag, which openCurrentCell reads only for
// the toggling columns.
void CellEditing::wheel(bool down)
{
    // As with the arrows: only a turn that moves the selection skips the toggle.
    const int row = view_.gridRow();
    const bool moves = down ? row < ChannelCount : row > 1;
    if (ws_.edit.CurCol > ColTxTone && moves)
        ws_.edit.SkipToggle = true;
}

// An editor stays only while its top sits 2 below the top of the current cell. Scrolling the cell
// elsewhere, or out of view so that cellTop is empty, hides the editor.
void CellEditing::cellPainted()
{
    for (Editor editor : {Editor::Frequency, Editor::Tone, Editor::Mode}) {
        if (!view_.isEditorVisible(editor))
            continue;
        const auto top = view_.cellTop(ws_.edit.CurCol, ws_.edit.CurRow);
        if (!top || view_.editorTop(editor) != *top + 2)
            view_.hideEditor(editor);
    }
}

// Returns false for Enter, so the editor does not insert it; the committed cell is then reopened.
// A dot is taken only after at least three characters and only once, so "145" accepts '.', while
// "14" and "145.1" refuse it.
bool CellEditing::frequencyCharTyped(char32_t c)
{
    if (c == EnterChar) {
        view_.hideEditor(Editor::Frequency);
        view_.hideEditor(Editor::Mode);
        view_.focusGrid();
        commitCurrent();
        openCurrentCell();
        return false;
    }
    if (c == BackspaceChar || (c >= U'0' && c <= U'9'))
        return true;
    if (c == U'.') {
        const std::string text = view_.frequencyText();
        return text.size() >= 3 && text.find('.') == std::string::npos;
    }
    return false;
}

// Each key release copies the editor's text into the cell uncommitted; the commit happens on the
// next selection move or Enter.
void CellEditing::frequencyKeyReleased()
{
    const EditingState& e = ws_.edit;
    if (isFrequencyColumn(e.CurCol))
        ws_.table.setCell(e.CurCol, e.CurRow, view_.frequencyText());
}

// EditRow must lie within the channels, so a list that was never opened on a channel row writes
// nothing.
void CellEditing::writeListBack(Editor list)
{
    // A list writes only into a cell of its own column, whatever moved since
    // it opened.
    const EditingState& e = ws_.edit;
    const bool own = list == Editor::Tone ? isToneColumn(e.CurCol) : e.CurCol == ColVoiceMode;
    if (own && e.EditRow >= 1 && e.EditRow <= ChannelCount)
        ws_.table.setCell(e.CurCol, e.EditRow, view_.listText(list));
}

void CellEditing::toneSelectionChanged() { writeListBack(Editor::Tone); }

// The choice is written back before hiding, so leaving the list keeps its last selection.
void CellEditing::toneFocusLost()
{
    writeListBack(Editor::Tone);
    view_.hideEditor(Editor::Tone);
}

void CellEditing::modeFocusLost()
{
    writeListBack(Editor::Mode);
    view_.hideEditor(Editor::Mode);
}

}  // namespace kd72
