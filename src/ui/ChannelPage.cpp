// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChannelPage.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "base/NumberText.h"
#include "codec/ToneList.h"
#include "editing/AutoFill.h"
#include "editing/CellEditing.h"
#include "editing/RowOperations.h"
#include "model/ConversionMessage.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"
#include "ui/CellListEditor.h"
#include "ui/ChannelGrid.h"
#include "ui/ChannelTableModel.h"
#include "ui/FrequencyEdit.h"
#include "ui/GridEditorView.h"
#include "ui/HoldButton.h"
#include "ui/QtRepeatTimer.h"

namespace kd72::ui {

namespace {

GridKey gridKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_PageUp:
        return GridKey::PageUp;
    case Qt::Key_PageDown:
        return GridKey::PageDown;
    case Qt::Key_Home:
        return GridKey::Home;
    case Qt::Key_End:
        return GridKey::End;
    case Qt::Key_Delete:
        return GridKey::Delete;
    case Qt::Key_Backspace:
        return GridKey::Backspace;
    default:
        return GridKey::Other;
    }
}

QStringList toQStrings(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list;
}

}  // namespace

struct ChannelPage::Private {
    Private(ChannelPage* page, Workspace& ws);

    // Runs a user's action; a conversion error ends it, and is reported once
    // after the event that caused it has been handled.
    template <typename Action>
    void guarded(Action&& action);
    // The message of the conversion error that ended `action`, if one did.
    template <typename Action>
    std::optional<UserMessage> failureOf(Action&& action);
    void report(const UserMessage& message);
    void fillLists();
    // The focus left the frequency editor for a control outside the page:
    // what was typed is committed as on leaving the cell.
    void frequencyFocusLeft(Qt::FocusReason reason);
    void channelNumberPressed(int row, bool extend);

    ChannelPage* page;
    Workspace& ws;
    ChannelTableModel model;
    QFrame* panel;
    ChannelGrid* grid;
    FrequencyEdit* frequency;
    CellListEditor* tone;
    CellListEditor* mode;
    GridEditorView view;
    CellEditing editing;
    RowOperations rows;
    QtRepeatTimer timer;
    AutoFill autoFill;
    // A failed commit of the cell being left waits for the click that follows
    // the move: an error box shown while the mouse button is still down would
    // swallow the release, and with it the click that opens the new cell.
    std::optional<UserMessage> failedLeaving;
    bool autoFillHeld = false;
    int selectionAnchor = 0;
    GridLook::ChannelMarks marks;
    int shownChannel = 0;  // the current channel last told
};

ChannelPage::Private::Private(ChannelPage* page, Workspace& ws)
    : page(page),
      ws(ws),
      model(ws.table),
      panel(new QFrame(page)),
      grid(new ChannelGrid(panel)),
      frequency(new FrequencyEdit(panel)),
      tone(new CellListEditor("ComboBox1", QSize(74, 21), panel)),
      mode(new CellListEditor("bsSkinComboBox26", QSize(61, 20), panel)),
      view(*grid, *frequency, *tone, *mode),
      editing(ws, view),
      rows(ws, view),
      timer([this] { guarded([this] { autoFill.tick(); }); }),
      autoFill(ws, view, timer)
{
}

template <typename Action>
void ChannelPage::Private::guarded(Action&& action)
{
    if (const auto message = failureOf(action))
        report(*message);
}

template <typename Action>
std::optional<UserMessage> ChannelPage::Private::failureOf(Action&& action)
{
    try {
        action();
    } catch (const ConversionError& error) {
        return conversionMessage(error, ws);
    }
    return std::nullopt;
}

void ChannelPage::Private::report(const UserMessage& message)
{
    QMetaObject::invokeMethod(
        page, [p = page, message] { emit p->conversionFailed(message); }, Qt::QueuedConnection);
}

void ChannelPage::Private::fillLists()
{
    const int toneIndex = tone->currentIndex();
    tone->clear();
    tone->addItems(toQStrings(toneListItems(ws.words)));
    tone->setCurrentIndex(std::max(0, toneIndex));
    const int modeIndex = mode->currentIndex();
    mode->clear();
    mode->addItems(toQStrings({ws.words.TextOff, ws.words.TextComp, ws.words.TextScrambler}));
    mode->setCurrentIndex(std::max(0, modeIndex));
}

void ChannelPage::Private::frequencyFocusLeft(Qt::FocusReason reason)
{
    // A menu or another window taking the focus for a while is no leaving;
    // the editor hidden by the rules has nothing left to commit; and within
    // the page the grid and the buttons commit by their own rules.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || frequency->isHidden())
        return;
    if (QWidget* next = QApplication::focusWidget(); next && page->isAncestorOf(next))
        return;
    guarded([this] { sendallcell(ws); });
    editing.hideEditors();
}

// A click on a channel's number makes it the current channel and the start of
// a selection; Shift extends the selection from there.
void ChannelPage::Private::channelNumberPressed(int row, bool extend)
{
    if (!extend || selectionAnchor == 0) {
        if (grid->row() != row) {
            // The cell of the new row opens without toggling.
            ws.edit.SkipToggle = true;
            grid->setRow(row);
        }
        selectionAnchor = row;  // after the move, whose click ends any selection
    }
    marks.firstSelected = std::min(selectionAnchor, row);
    marks.lastSelected = std::max(selectionAnchor, row);
    page->showMarks();
}

ChannelPage::ChannelPage(Workspace& ws, QWidget* parent) : QWidget(parent), d(new Private(this, ws))
{
    d->panel->setFixedSize(745, 406);
    d->panel->setFrameStyle(QFrame::NoFrame);
    d->grid->setGeometry(0, 0, 744, 404);
    d->grid->setModel(&d->model);

    // "combobox-popup: 0" keeps a plain list popup, where the 15 visible items hold in every style.
    d->tone->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    d->tone->setMaxVisibleItems(15);
    d->mode->setTypingDiscarded(true);
    d->fillLists();
    for (QWidget* editor :
         {static_cast<QWidget*>(d->frequency), static_cast<QWidget*>(d->tone), static_cast<QWidget*>(d->mode)}) {
        editor->hide();
        d->grid->takeWheelOver(editor);
    }

    auto* autoFillButton = new HoldButton(QStringLiteral("自动添加"), this);
    autoFillButton->setObjectName("bsSkinButton6");
    auto* clearButton = new QPushButton(QStringLiteral("清除信道"), this);
    clearButton->setObjectName("bsSkinButton9");
    auto* upButton = new QPushButton(QStringLiteral("信道上移"), this);
    upButton->setObjectName("bsSkinButton3");
    auto* downButton = new QPushButton(QStringLiteral("信道下移"), this);
    downButton->setObjectName("bsSkinButton4");
    auto* deleteButton = new QPushButton(QStringLiteral("删除信道"), this);
    deleteButton->setObjectName("bsSkinButton5");

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* button :
         {static_cast<QPushButton*>(autoFillButton), clearButton, upButton, downButton, deleteButton}) {
        // At least the width of the original buttons; wider where a language's caption needs it.
        button->setMinimumWidth(90);
        button->setFixedHeight(26);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(d->panel);
    layout->addLayout(buttons);
    layout->addStretch();

    Private* p = d;
    connect(d->grid, &ChannelGrid::selectCell, this, [p] {
        if (auto message = p->failureOf([p] { p->editing.selectCell(); }))
            p->failedLeaving = std::move(message);
    });
    connect(d->grid, &ChannelGrid::clicked, this, [this, p] {
        p->editing.click();
        p->selectionAnchor = 0;
        p->marks.firstSelected = p->marks.lastSelected = 0;
        showMarks();
        if (const auto message = std::exchange(p->failedLeaving, std::nullopt))
            p->report(*message);
    });
    connect(d->grid, &ChannelGrid::channelNumberPressed, this,
            [p](int row, bool extend) { p->channelNumberPressed(row, extend); });
    connect(d->grid, &ChannelGrid::keyDown, this, [p](int key) { p->editing.keyDown(gridKey(key)); });
    connect(d->grid, &ChannelGrid::charTyped, this,
            [p](const QString& text) { p->editing.charTyped(text.toUcs4().value(0)); });
    connect(d->grid, &ChannelGrid::wheelTurned, this, [p](bool down) { p->editing.wheel(down); });
    connect(d->grid, &ChannelGrid::cellDrawn, this, [p] { p->editing.cellPainted(); });

    d->frequency->accepts = [p](char32_t c) {
        bool accepted = false;
        p->guarded([&] { accepted = p->editing.frequencyCharTyped(c); });
        return accepted;
    };
    // A hidden editor writes nothing back, not even for the release of the
    // key (Enter, or a shortcut) that hid it.
    connect(d->frequency, &FrequencyEdit::keyReleased, this, [p] {
        if (!p->frequency->isHidden())
            p->editing.frequencyKeyReleased();
    });
    connect(d->frequency, &FrequencyEdit::focusLeft, this,
            [p](Qt::FocusReason reason) { p->frequencyFocusLeft(reason); });
    connect(d->tone, &QComboBox::activated, this, [p] { p->editing.toneSelectionChanged(); });
    connect(d->tone, &CellListEditor::focusLost, this, [p] { p->editing.toneFocusLost(); });
    connect(d->mode, &CellListEditor::focusLost, this, [p] { p->editing.modeFocusLost(); });

    connect(autoFillButton, &HoldButton::held, this, [this, p] {
        p->autoFillHeld = true;
        p->guarded([p] { p->autoFill.press(); });
        showMarks();
    });
    connect(autoFillButton, &HoldButton::letGo, this, [this, p] {
        p->autoFill.release();
        p->autoFillHeld = false;
        emit editEnded();
    });
    connect(clearButton, &QPushButton::clicked, this, &ChannelPage::clearChannelsRequested);
    connect(upButton, &QPushButton::clicked, this, [this, p] {
        p->guarded([p] { p->rows.moveUp(); });
        showMarks();
    });
    connect(downButton, &QPushButton::clicked, this, [this, p] {
        p->guarded([p] { p->rows.moveDown(); });
        showMarks();
    });
    connect(deleteButton, &QPushButton::clicked, this, [p] { p->rows.deleteChannel(); });
}

bool ChannelPage::insertChannel()
{
    bool inserted = true;
    d->guarded([this, &inserted] { inserted = d->rows.insertChannel(); });
    showMarks();
    emit editEnded();
    return inserted;
}

void ChannelPage::removeChannel()
{
    d->rows.removeChannel();
    showMarks();
    emit editEnded();
}

ChannelPage::~ChannelPage()
{
    d->timer.stop();
    // The grid and the editors go first: they signal into the rules in d.
    delete d->panel;
    delete d;
}

void ChannelPage::commitTyping()
{
    if (d->view.isEditorVisible(Editor::Frequency))
        sendallcell(d->ws);
}

void ChannelPage::hideEditors() { d->editing.hideEditors(); }

void ChannelPage::hideToneList() { d->view.hideEditor(Editor::Tone); }

void ChannelPage::clearFrequencyEditor() { d->frequency->clear(); }

void ChannelPage::moveSelectionToStart() { d->view.moveGridSelection(1, 1); }

void ChannelPage::pageShown()
{
    d->editing.hideEditors();
    d->grid->setFocus(Qt::OtherFocusReason);
}

void ChannelPage::retranslate() { d->fillLists(); }

bool ChannelPage::editInProgress() const { return d->frequency->hasFocus() || d->autoFillHeld; }

std::pair<int, int> ChannelPage::channelsToCopy() const
{
    if (d->marks.firstSelected > 0)
        return {d->marks.firstSelected, d->marks.lastSelected};
    return {d->ws.edit.CurRow, d->ws.edit.CurRow};
}

void ChannelPage::selectChannels(int first, int last)
{
    d->selectionAnchor = first;
    d->marks.firstSelected = first;
    d->marks.lastSelected = last;
    showMarks();
}

void ChannelPage::showChannel(int row)
{
    d->editing.hideEditors();
    d->ws.edit.CurRow = row;
    d->selectionAnchor = 0;
    d->marks.firstSelected = d->marks.lastSelected = 0;
    if (row < d->grid->topRow() || row >= d->grid->topRow() + d->grid->visibleRowCount())
        d->grid->setTopRow(std::max(1, row - d->grid->visibleRowCount() / 2));
    showMarks();
}

void ChannelPage::showMarks(bool retell)
{
    d->marks.current = d->ws.edit.CurRow;
    d->grid->setChannelMarks(d->marks);
    if (retell || d->shownChannel != d->ws.edit.CurRow) {
        d->shownChannel = d->ws.edit.CurRow;
        emit currentChannelChanged(d->shownChannel);
    }
}

}  // namespace kd72::ui
