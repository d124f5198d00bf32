// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/EditorView.h"

#include <QPoint>

class QWidget;

namespace kd72::ui {

class ChannelGrid;
class FrequencyEdit;
class CellListEditor;

// The editing rules' view of the Qt grid and the three editors, which share
// the grid's parent panel.
class GridEditorView : public EditorView {
public:
    GridEditorView(ChannelGrid& grid, FrequencyEdit& frequency, CellListEditor& tone, CellListEditor& mode);

    int gridColumn() const override;
    int gridRow() const override;
    void moveGridSelection(int col, int row) override;
    void focusGrid() override;
    std::optional<int> cellTop(int col, int row) const override;

    void showEditor(Editor editor, int col, int row) override;
    void hideEditor(Editor editor) override;
    bool isEditorVisible(Editor editor) const override;
    int editorTop(Editor editor) const override;

    std::string frequencyText() const override;
    void setFrequencyText(const std::string& text) override;
    void focusFrequencyEditor() override;

    std::string listText(Editor list) const override;
    void selectListItem(Editor list, const std::string& text) override;

private:
    QWidget& widget(Editor editor) const;
    CellListEditor& list(Editor editor) const;
    // Where the grid's viewport origin lies in the panel.
    QPoint viewportOrigin() const;

    ChannelGrid& grid_;
    FrequencyEdit& frequency_;
    CellListEditor& tone_;
    CellListEditor& mode_;
};

}  // namespace kd72::ui
