// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "editing/ChannelClipboard.h"
#include "files/ChannelFile.h"
#include "files/SettingsFile.h"
#include "link/TransferReport.h"
#include "locale/LanguagePack.h"
#include "locale/PackIds.h"
#include "locale/UserGuide.h"
#include "model/BandCheck.h"
#include "model/ConversionMessage.h"
#include "model/Workspace.h"
#include "ui/AboutDialog.h"
#include "ui/BandsPage.h"
#include "ui/ChannelFileName.h"
#include "ui/ChannelPage.h"
#include "ui/ConfirmDialog.h"
#include "ui/MainMenu.h"
#include "ui/MainToolbar.h"
#include "ui/OptionsPage.h"
#include "ui/PackTargets.h"
#include "ui/QtText.h"
#include "ui/Skins.h"
#include "ui/TransferBackend.h"
#include "ui/TransferDialog.h"

namespace kd72::ui {

namespace {

// Filter for both the open and the save dialog.
const char* const ChannelFileFilter = "RPK-840  文件 (*.r40)";
// Looked for in the working folder by showHelp.
const char* const HelpFile = "nS5830.chm";
// The window title, shown after a "*" while changes are unsaved, until a band caption replaces it.
const char* const PlainCaption = "KD72";

}  // namespace

// The settings are read in the initialiser list, before the menu exists; applySettings turns them
// into ticks later. In the body the pages and commands exist before the settings select anything,
// and the history is made after applySettings, so its starting point holds what the settings
// changed.
MainWindow::MainWindow(Workspace& ws, TransferBackend& backend, ModalSteps steps, QString programDir, QWidget* parent)
    : QMainWindow(parent),
      ws_(ws),
      backend_(backend),
      steps_(std::move(steps)),
      programDir_(std::move(programDir)),
      settings_(readSettings(settingsFilePath(ss(programDir_)))),
      menu_(std::make_unique<MainMenu>(*this))
{
    // The password box falls back to the factory password this shop uses.
    if (settings_.defaultPassword != ws_.options.defaultPassword())
        ws_.options = OptionModel(settings_.defaultPassword);

    setObjectName("Tform1");
    caption_ = QString::fromLatin1(PlainCaption);
    setWindowTitle(caption_);
    setWindowIcon(windowIcon());
    // A fixed-size window with minimise and close but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // The editing state starts at row 1, column 1, before the channel page is built on it.
    ws_.edit.SkipToggle = false;
    ws_.edit.CurRow = 1;
    ws_.edit.CurCol = 1;

    toolbar_ = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    buildPages();
    buildStatusBar();
    connectCommands();

    // Fixed size first, then centred on the primary screen's available area when there is a
    // screen.
    setFixedSize(769, 596);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    applySettings();
    // What the settings file brought is where the changes start from.
    history_ = std::make_unique<EditHistory>(ws_);
    // Change watching starts only once the history exists, since every change leads through settle
    // to history_->checkpoint.
    watchChanges();
    // Undo and redo start enabled or disabled from the fresh history.
    showUndoState();
}

MainWindow::~MainWindow()
{
    // Children going away move the focus; nothing of this window may hear of it.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    // So are the channel page's connections to this window.
    channelPage_->disconnect(this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Cancel in the unsaved-changes question, or a save that fails or is cancelled, keeps the
    // window open.
    if (!unsavedChangesMayGo()) {
        event->ignore();
        return;
    }
    // Settings are written only when the close goes ahead.
    writeSettingsFile();
    QMainWindow::closeEvent(event);
}

// The dialogs are not owned here; they have to be attached before the window is first shown, since
// the language pack loaded then relabels them, and before any command opens one.
void MainWindow::attachDialogs(AboutDialog* about, TransferDialog* transfer, ConfirmDialog* message)
{
    about_ = about;
    transfer_ = transfer;
    message_ = message;
    // The end of every transfer is reported, in the status line or in a notice.
    transfer_->onTransferEnded = [this](TransferOutcome outcome) { reportTransfer(outcome); };
}

void MainWindow::buildPages()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName("bsSkinPageControl1");

    auto* channelSheet = new QWidget(pages_);
    channelSheet->setObjectName("bsSkinTabSheet1");
    auto* channelLayout = new QVBoxLayout(channelSheet);
    channelLayout->setContentsMargins(4, 4, 4, 4);
    // The channel page sits inside a sheet with a 4 px margin; the other two pages are sheets
    // themselves.
    channelPage_ = new ChannelPage(ws_, channelSheet);
    channelLayout->addWidget(channelPage_);
    pages_->addTab(channelSheet, QString::fromUtf8("信道编辑"));

    optionsPage_ = new OptionsPage(ws_.options, pages_);
    optionsPage_->setObjectName("bsSkinTabSheet2");
    pages_->addTab(optionsPage_, QString::fromUtf8("功能选项"));

    bandsPage_ = new BandsPage(ws_.bands, pages_);
    bandsPage_->setObjectName("bsSkinTabSheet3");
    pages_->addTab(bandsPage_, QString::fromUtf8("其它功能"));

    setCentralWidget(pages_);
    // Index 0 is the channel page; going to any other tab commits what is typed and hides the
    // editors.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0) {
            channelPage_->pageShown();
            return;
        }
        // A value still being typed is committed when its page goes, as when
        // its cell is left. The error box waits for the tab's click to end.
        try {
            channelPage_->commitTyping();
        } catch (const ConversionError& error) {
            // Queued, so the error box opens after the tab change and its click are over; the
            // message is built now, while the error is at hand.
            QMetaObject::invokeMethod(
                this, [this, message = conversionMessage(error, ws_)] { showError(message); }, Qt::QueuedConnection);
        }
        // The editors are hidden even when the commit failed.
        channelPage_->hideEditors();
    });
    connect(bandsPage_, &BandsPage::captionRuleApplies, this, &MainWindow::showBandCaption);
    connect(channelPage_, &ChannelPage::clearChannelsRequested, this, &MainWindow::clearChannels);
    connect(channelPage_, &ChannelPage::conversionFailed, this,
            [this](const UserMessage& message) { showError(message); });
}

// The maker's line, then the line of the last thing done, and on the right
// the current channel.
void MainWindow::buildStatusBar()
{
    status_ = new QLabel(QString::fromUtf8("     Orvanta VELCOR 对讲机编程软件"), this);
    status_->setObjectName("bsSkinStatusPanel1");
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("StatusLine");
    // The status line takes the stretch and ignores its size hint, so a long message is cut off
    // rather than widening the bar; the channel line stays at the right.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    channelLine_ = new QLabel(this);
    channelLine_->setObjectName("CurrentChannel");
    statusBar()->setObjectName("bsSkinStatusBar1");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_);
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->addPermanentWidget(channelLine_);
}

// At once: until the next turn of the event loop a label would keep the room
// of the shorter text it had before.
void MainWindow::layOutStatusBar() { statusBar()->layout()->activate(); }

void MainWindow::showStatus(const QString& text)
{
    // Two spaces set the text off from the panel before it; an empty text stays empty, so the line
    // clears. The tooltip holds the whole text where the label cuts it.
    statusLine_->setText(text.isEmpty() ? text : QStringLiteral("  ") + text);
    statusLine_->setToolTip(text);
}

void MainWindow::watchChanges()
{
    // What each subscription returns is kept in changes_; a change to the table, options or bands
    // only schedules a settle.
    changes_.push_back(ws_.table.onCellChanged([this](int, int) { scheduleSettle(); }));
    changes_.push_back(ws_.options.onChanged([this] { scheduleSettle(); }));
    changes_.push_back(ws_.bands.onChanged([this] { scheduleSettle(); }));
    // A frequency moved into the band is told in the status line at once, not through settle.
    changes_.push_back(ws_.movedIntoBand.subscribe([this](const BandMove& move) {
        showStatus(qs(messages_.render({IdMovedIntoBand, {move.typed, move.stored, move.bandText}})));
    }));
    // An edit under way ends when the focus leaves its editor.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::scheduleSettle);
    connect(channelPage_, &ChannelPage::editEnded, this, &MainWindow::scheduleSettle);
    // The status bar is laid out again at once, so a longer channel text gets its room.
    connect(channelPage_, &ChannelPage::currentChannelChanged, this, [this](int row) {
        channelLine_->setText(qs(messages_.render({IdCurrentChannel, {channelNumberText(row)}})) +
                              QStringLiteral("  "));
        layOutStatusBar();
    });
}

void MainWindow::scheduleSettle()
{
    // However many changes come in one turn of the event loop, settle runs once; the flag is
    // cleared at its start, so changes it causes schedule another.
    if (std::exchange(settlePending_, true))
        return;
    QMetaObject::invokeMethod(this, &MainWindow::settle, Qt::QueuedConnection);
}

void MainWindow::settle()
{
    settlePending_ = false;
    // While a channel edit is under way or the password box has the focus, no checkpoint is taken,
    // so a half-typed value does not become an undo step; the caption, undo state and marks are
    // refreshed all the same.
    const bool editInProgress = channelPage_->editInProgress() || optionsPage_->passwordBox().hasFocus();
    if (!editInProgress)
        history_->checkpoint();
    showCaption();
    showUndoState();
    channelPage_->showMarks();
}

void MainWindow::showUndoState()
{
    const bool pending = history_->hasPendingChange();
    // A change not yet checkpointed can be undone, so undo is on; redo is off while one is
    // pending.
    menu_->undo->setEnabled(history_->canUndo() || pending);
    menu_->redo->setEnabled(history_->canRedo() && !pending);
}

bool MainWindow::hasUnsavedChanges() const { return history_->hasUnsavedChanges(); }

void MainWindow::showCaption()
{
    // setUpMayHaveChanged is emitted on every call, whether or not the "*" changed.
    setWindowTitle((history_->hasUnsavedChanges() ? QStringLiteral("*") : QString()) + caption_);
    emit setUpMayHaveChanged();
}

bool MainWindow::unsavedChangesMayGo()
{
    if (!history_->hasUnsavedChanges())
        return true;
    const auto text = [this](int id) { return qs(messages_.text(id)); };
    const QStringList buttons{text(IdButtonSave), text(IdButtonDiscard), text(IdButtonCancel)};
    // Button 0 is Save and 1 Discard; Cancel or closing the box keeps the changes and stops the
    // caller.
    switch (steps_.ask(this, qs(notices_.ConfirmTitle), text(IdUnsavedChanges), buttons)) {
    case 0:
        // The save can still fail or be cancelled, which stops the caller as well.
        return saveFile();
    case 1:
        return true;
    default:
        return false;
    }
}

void MainWindow::undo()
{
    // What is typed is committed first, so it is in the history before undoing; a value that
    // cannot be converted stops the command.
    if (!prepareEditCommand())
        return;
    showApplied(IdUndone, history_->undo());
}

void MainWindow::redo()
{
    if (!prepareEditCommand())
        return;
    showApplied(IdRedone, history_->redo());
}

bool MainWindow::prepareEditCommand()
{
    try {
        channelPage_->commitTyping();
    } catch (const ConversionError& error) {
        // The conversion error is shown and the command ends with the editors still open.
        showConversionError(error);
        return false;
    }
    // Closed so no editor shows a value the command is about to change.
    channelPage_->hideEditors();
    return true;
}

void MainWindow::showApplied(int doneId, const std::optional<AppliedStep>& applied)
{
    // No step was applied; doneId picks between the nothing-to-undo and nothing-to-redo messages.
    if (!applied) {
        showStatus(qs(messages_.text(doneId == IdUndone ? IdNothingToUndo : IdNothingToRedo)));
        return;
    }
    // Where the table changed, the channel page shows the first channel it touched.
    if (applied->firstRow) {
        pages_->setCurrentIndex(0);
        channelPage_->showChannel(*applied->firstRow);
    }
    // Once a band caption has been shown, it is rebuilt from the bands the step restored.
    if (bandInCaption_)
        caption_ = qs(bandCaption(ws_.bands));
    showStatus(qs(messages_.render({doneId, {applied->label}})));
    showCaption();
    showUndoState();
}

void MainWindow::copyChannels()
{
    if (!prepareEditCommand())
        return;
    const auto [first, last] = channelPage_->channelsToCopy();
    // The channels go to the system clipboard as text, where pasteChannels reads them back.
    QGuiApplication::clipboard()->setText(qs(copiedChannels(ws_.table, first, last)));
    showStatus(qs(messages_.render({IdCopied, {channelNumberText(first), channelNumberText(last)}})));
}

void MainWindow::pasteChannels()
{
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard does nothing, not even a page switch; otherwise the channel page is shown
    // and what is typed is committed.
    if (text.isEmpty() || !prepareWholeTable())
        return;
    // Pasting starts at the current row.
    const int first = ws_.edit.CurRow;
    PasteOutcome outcome;
    {
        // The step covers the paste call alone; the selection and messages after it fall outside
        // it.
        EditStep step(*history_, {IdEditPaste});
        outcome = kd72::pasteChannels(ws_, first, ss(text));
    }
    // The pasted range is selected only when a last row above 0 is reported.
    if (outcome.lastRow > 0)
        channelPage_->selectChannels(first, outcome.lastRow);
    showStatus(qs(messages_.render({IdPasted, {outcome.pasted}})));
    if (!outcome.refused.empty()) {
        QStringList lines{qs(messages_.text(IdPasteRefusedLines))};
        for (const UserMessage& refused : outcome.refused)
            lines << qs(messages_.render(refused));
        // Every refused line goes in one error box under one heading line, titled with the paste
        // item's caption.
        steps_.showError(this, withoutAccelerator(menu_->pasteChannels->text()), lines.join(QLatin1Char('\n')));
    }
}

// On the channel page, where the current channel is seen.
void MainWindow::insertChannel()
{
    pages_->setCurrentIndex(0);
    // A false return is told as the last channel being in use.
    if (!channelPage_->insertChannel())
        showError(UserMessage{IdLastChannelInUse});
}

void MainWindow::removeChannel()
{
    pages_->setCurrentIndex(0);
    channelPage_->removeChannel();
}

void MainWindow::connectCommands()
{
    const MainMenu& m = *menu_;
    connect(m.newTable, &QAction::triggered, this, &MainWindow::newTable);
    connect(m.openFile, &QAction::triggered, this, &MainWindow::openFile);
    connect(m.saveFile, &QAction::triggered, this, &MainWindow::saveFile);
    connect(m.importCsv, &QAction::triggered, this, &MainWindow::importCsv);
    connect(m.exportCsv, &QAction::triggered, this, &MainWindow::exportCsv);
    connect(m.print, &QAction::triggered, this, &MainWindow::printSheet);
    connect(m.exportPdf, &QAction::triggered, this, &MainWindow::exportPdf);
    connect(m.quit, &QAction::triggered, this, &QWidget::close);
    connect(m.readRadio, &QAction::triggered, this, &MainWindow::readRadio);
    connect(m.writeRadio, &QAction::triggered, this, &MainWindow::writeRadio);
    connect(m.showChannelPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(0); });
    connect(m.showOptionsPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(1); });
    connect(m.showBandsPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(2); });
    // port is captured by value, so each item selects its own COM number, 1 to 4.
    for (int port = 1; port <= 4; ++port)
        connect(m.port[static_cast<std::size_t>(port - 1)], &QAction::triggered, this,
                [this, port] { selectPort(port); });
    // The port items' device names are filled in just before the menu opens.
    connect(m.portMenu, &QMenu::aboutToShow, this, &MainWindow::showPortDevices);
    connect(m.chooseDevice, &QAction::triggered, this, &MainWindow::chooseDevice);
    // 12 is single-head and 13 dual-head, as openTransfer reads them.
    connect(m.singleHead, &QAction::triggered, this, [this] { selectCommMode(12); });
    connect(m.dualHead, &QAction::triggered, this, [this] { selectCommMode(13); });
    // Language and skin items share the numbers 1 to 3 and the index number - 1.
    for (int number = 1; number <= 3; ++number) {
        const auto at = static_cast<std::size_t>(number - 1);
        connect(m.language[at], &QAction::triggered, this, [this, number] { selectLanguage(number); });
        connect(m.skin[at], &QAction::triggered, this, [this, number] { selectSkin(number); });
    }
    // triggered carries the item's new checked state.
    connect(m.fastTransfer, &QAction::triggered, this, &MainWindow::setFastTransfer);
    connect(m.undo, &QAction::triggered, this, &MainWindow::undo);
    connect(m.redo, &QAction::triggered, this, &MainWindow::redo);
    connect(m.copyChannels, &QAction::triggered, this, &MainWindow::copyChannels);
    connect(m.pasteChannels, &QAction::triggered, this, &MainWindow::pasteChannels);
    connect(m.insertChannel, &QAction::triggered, this, &MainWindow::insertChannel);
    connect(m.removeChannel, &QAction::triggered, this, &MainWindow::removeChannel);
    connect(m.verifyAfterWrite, &QAction::triggered, this, &MainWindow::setVerifyAfterWrite);
    connect(m.help, &QAction::triggered, this, &MainWindow::showHelp);
    connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);

    MainToolbar& bar = *toolbar_;
    connect(bar.newButton, &QToolButton::clicked, this, &MainWindow::newTable);
    connect(bar.openButton, &QToolButton::clicked, this, &MainWindow::openFile);
    connect(bar.saveButton, &QToolButton::clicked, this, &MainWindow::saveFile);
    connect(bar.readButton, &QToolButton::clicked, this, &MainWindow::readRadio);
    connect(bar.writeButton, &QToolButton::clicked, this, &MainWindow::writeRadio);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // firstShow runs on the first show event only; later shows skip it.
    if (!shown_) {
        shown_ = true;
        firstShow();
    }
}

// First show, once all four windows exist: the channel page in front, then
// the language pack, which relabels every one of them.
void MainWindow::firstShow()
{
    // pageShown is called directly when the channel page is already current, since
    // setCurrentIndex(0) would then change nothing and emit nothing.
    if (pages_->currentIndex() == 0)
        channelPage_->pageShown();
    else
        pages_->setCurrentIndex(0);
    // A language outside 1 to 3 loads no pack, and the built-in texts stay.
    if (ws_.language >= 1 && ws_.language <= 3)
        loadLanguage(QString::fromLatin1(packNameAtStart(ws_.language).data()));
    channelPage_->showMarks(true);
}

void MainWindow::showBandCaption()
{
    // From here on the caption follows the bands: showApplied rebuilds it after each undo and
    // redo.
    caption_ = qs(bandCaption(ws_.bands));
    bandInCaption_ = true;
    showCaption();
}

void MainWindow::showError(const QString& message)
{
    // Titled with the application name, trimmed.
    steps_.showError(this, QApplication::applicationName().trimmed(), message);
}

void MainWindow::showError(const UserMessage& message) { showError(qs(messages_.render(message))); }

void MainWindow::showConversionError(const ConversionError& error) { showError(conversionMessage(error, ws_)); }

void MainWindow::showFileError(const UserMessage& message)
{
    steps_.showError(this, qs(messages_.text(IdFileErrorTitle)), qs(messages_.render(message)));
}

bool MainWindow::prepareWholeTable()
{
    // Commands on the whole table show the channel page first, then commit what is typed.
    pages_->setCurrentIndex(0);
    return prepareEditCommand();
}

// An open tone list would otherwise stay over the grid behind the questions
// and after Cancel.
void MainWindow::newTable()
{
    channelPage_->hideToneList();
    if (!unsavedChangesMayGo())
        return;
    confirm(PendingNewTable);
}

void MainWindow::clearChannels() { confirm(PendingClearChannels); }

// The code is stored in PendingAction before the box runs; acceptPending carries it out after OK.
void MainWindow::confirm(int code)
{
    message_->setMessage(qs(notices_.ConfirmTitle), qs(notices_.ConfirmText));
    ws_.edit.PendingAction = code;
    // Anything but OK leaves the set-up untouched.
    if (steps_.exec(*message_) != QDialog::Accepted)
        return;
    try {
        // A new table or clearing the channels is one undo step; a new table also empties the
        // frequency editor first.
        const EditStep step(*history_, {code == PendingNewTable ? IdEditNew : IdEditClear});
        if (code == PendingNewTable)
            channelPage_->clearFrequencyEditor();
        acceptPending(ws_);
        channelPage_->moveSelectionToStart();
        if (code == PendingClearChannels)
            channelPage_->hideEditors();
    } catch (const ConversionError& error) {
        showConversionError(error);
    }
    // A new set-up has nothing to lose yet.
    if (code == PendingNewTable) {
        // Reached after a conversion error as well: a new table is then still marked saved and has
        // no file.
        history_->markSaved();
        currentFile_.clear();
    }
    showCaption();
}

void MainWindow::notice(const QString& text, const QStringList& details)
{
    message_->setMessage(qs(notices_.NoticeTitle), text, details, ConfirmDialog::Kind::Notice);
    ws_.edit.PendingAction = PendingNotice;
    // The notice's result is not looked at.
    steps_.exec(*message_);
}

bool MainWindow::confirmFrequenciesOutsideBand()
{
    // A band text in force that cannot be read also asks, even with no frequency listed.
    const bool unreadable = !readBandLimits(ws_.bandTextInForce());
    const std::vector<OutOfBandFrequency> outside = frequenciesOutsideBand(ws_);
    if (outside.empty() && !unreadable)
        return true;
    QStringList lines;
    for (const OutOfBandFrequency& frequency : outside)
        lines << qs(messages_.render(describeOutOfBand(frequency)));
    // An unreadable band gets its own question; both questions carry the band text.
    const UserMessage question{unreadable ? IdBandUnreadableQuestion : IdOutOfBandQuestion, {ws_.bandTextInForce()}};
    message_->setMessage(qs(notices_.ConfirmTitle), qs(messages_.render(question)), lines);
    // OK goes on with the write and carries out nothing of its own.
    ws_.edit.PendingAction = PendingNotice;
    // Only OK lets the write go on.
    return steps_.exec(*message_) == QDialog::Accepted;
}

void MainWindow::reportTransfer(TransferOutcome outcome)
{
    const TransferResult result = backend_.lastResult();
    // Success only updates the status line; a failure clears it and opens a notice with a headline
    // and its details.
    if (outcome == TransferOutcome::Succeeded) {
        showStatus(qs(messages_.render(successSummary(result))));
        return;
    }
    showStatus({});
    QStringList details;
    for (const UserMessage& line : failureDetails(result))
        details << qs(messages_.render(line));
    notice(qs(messages_.render(failureHeadline(result))), details);
}

void MainWindow::readRadio() { openTransfer(true); }

void MainWindow::writeRadio() { openTransfer(false); }

void MainWindow::openTransfer(bool reading)
{
    // Reading replaces the table, so unsaved changes are asked about first; writing checks the
    // frequencies against the band instead.
    if (!prepareWholeTable() || (reading && !unsavedChangesMayGo()))
        return;
    if (!reading && !confirmFrequenciesOutsideBand())
        return;
    PortSetup setup;
    setup.port = choices_.port;
    // COM n takes the device the settings hold at index n - 1: COM2 takes index 1.
    setup.device = settings_.ports[static_cast<std::size_t>(choices_.port - 1)];
    setup.singleHead = choices_.commMode == 12;
    setup.fast = choices_.fast;
    setup.verify = choices_.verify;
    setup.accessCode = settings_.accessCode;
    // A failed test may be followed by an adapter offer: Declined ends here, Taken tests again,
    // and any other answer keeps the first failure and goes on to report it.
    auto reason = backend_.testPort(setup);
    if (reason) {
        const AdapterOffer offer = offerAdapter(setup, *reason);
        if (offer == AdapterOffer::Declined)
            return;
        if (offer == AdapterOffer::Taken)
            reason = backend_.testPort(setup);
    }
    // The port is opened only once the test has passed; any reason left ends in a notice.
    if (!reason)
        reason = backend_.openPort(setup);
    if (reason) {
        notice(qs(notices_.PortFailText), {qs(messages_.render(*reason))});
        return;
    }
    QAction* item = reading ? menu_->readRadio : menu_->writeRadio;
    QToolButton* button = reading ? toolbar_->readButton : toolbar_->writeButton;
    // The dialog takes the menu item's caption without its accelerator and the toolbar button's
    // text for its start button.
    transfer_->prepareFor(reading ? TransferKind::Read : TransferKind::Write, withoutAccelerator(item->text()),
                          button->text());
    // Each transfer is one undo step; one that succeeded leaves the set-up
    // as the radio has it, which is nothing to save.
    EditStep step(*history_, {reading ? IdEditRead : IdEditWrite});
    // Each finished transfer records the step; a success marks the set-up saved, and a read also
    // forgets the file, since the table now comes from the radio.
    const auto finished = connect(transfer_, &TransferDialog::transferFinished, this, [&](TransferOutcome outcome) {
        step.record();
        if (outcome == TransferOutcome::Succeeded) {
            history_->markSaved();
            if (reading)
                currentFile_.clear();
        }
        showCaption();
    });
    steps_.exec(*transfer_);
    // Disconnected before step goes out of scope, since the lambda refers to it by reference.
    disconnect(finished);
}

bool MainWindow::saveFile()
{
    if (!prepareWholeTable())
        return false;
    QString path;
    // Asks until a name is chosen that replaces no other file or that the user lets replace; an
    // empty name, as from Cancel, returns false.
    for (;;) {
        const QString chosen =
            steps_.saveFileName(this, QString::fromUtf8("保存"), QString::fromUtf8(ChannelFileFilter));
        if (chosen.isEmpty())
            return false;
        path = withChannelFileExtension(chosen);
        if (!replacesAnotherFile(path) || mayReplace(path))
            break;
    }
    // A write error is shown, and the history keeps its unsaved changes.
    if (auto error = saveChannelFile(ss(path), ws_)) {
        showFileError(*error);
        return false;
    }
    // The saved file becomes the current one, so saving over it again asks nothing.
    currentFile_ = path;
    history_->markSaved();
    showCaption();
    showStatus(qs(messages_.render({IdSaved, {ss(QFileInfo(path).fileName())}})));
    return true;
}

// The dialog's name may have had ".r40" added, so it cannot ask itself; the
// file last opened or saved is the user's own and is replaced without asking.
bool MainWindow::replacesAnotherFile(const QString& path) const
{
    const QFileInfo target(path);
    // Compared by canonical path, so another spelling of the current file counts as that file;
    // with no current file, as after New or a read, every existing file is another.
    return target.exists() &&
           (currentFile_.isEmpty() || target.canonicalFilePath() != QFileInfo(currentFile_).canonicalFilePath());
}

bool MainWindow::mayReplace(const QString& path)
{
    const QStringList buttons{qs(messages_.text(IdButtonReplace)), qs(messages_.text(IdButtonCancel))};
    const QString question = qs(messages_.render({IdReplaceFile, {ss(QFileInfo(path).fileName())}}));
    // Button 0 is Replace; anything else keeps asking for a name.
    return steps_.ask(this, qs(notices_.ConfirmTitle), question, buttons) == 0;
}

void MainWindow::openFile()
{
    // What is typed is committed before the unsaved question, so it counts as a change.
    if (!prepareWholeTable() || !unsavedChangesMayGo())
        return;
    const QString chosen = steps_.openFileName(this, QString::fromUtf8("打开"), QString::fromUtf8(ChannelFileFilter));
    if (chosen.isEmpty())
        return;
    const std::string name = ss(QFileInfo(chosen).fileName());
    {
        // The step covers the open alone; an error returns from inside it, leaving the current
        // file and the saved mark as they were.
        const EditStep step(*history_, {IdEditOpen, {name}});
        if (auto error = openChannelFile(ss(chosen), ws_)) {
            showFileError(*error);
            return;
        }
    }
    currentFile_ = chosen;
    history_->markSaved();
    // The caption now shows the band of the opened file.
    showBandCaption();
    channelPage_->hideEditors();
    showStatus(qs(messages_.render({IdOpened, {name}})));
}

void MainWindow::selectPort(int port)
{
    // A port outside 1 to 4, as a settings file may hold, changes nothing.
    if (port < 1 || port > 4)
        return;
    choices_.port = port;
    menu_->port[static_cast<std::size_t>(port - 1)]->setChecked(true);
}

void MainWindow::selectCommMode(int mode)
{
    // Only 12 and 13 are taken; any other mode changes nothing.
    if (mode != 12 && mode != 13)
        return;
    choices_.commMode = mode;
    (mode == 12 ? menu_->singleHead : menu_->dualHead)->setChecked(true);
}

void MainWindow::selectLanguage(int language)
{
    // No range check here: the language items pass 1 to 3.
    menu_->language[static_cast<std::size_t>(language - 1)]->setChecked(true);
    ws_.language = language;
    loadLanguage(QString::fromLatin1(packNameFromMenu(language).data()));
}

void MainWindow::selectSkin(int skin)
{
    // A skin outside 1 to SkinCount changes nothing.
    if (skin < 1 || skin > SkinCount)
        return;
    choices_.skin = skin;
    menu_->skin[static_cast<std::size_t>(skin - 1)]->setChecked(true);
    applySkin(skin);
}

void MainWindow::setFastTransfer(bool fast)
{
    // The tick is set here too, for calls from applySettings rather than from the item.
    choices_.fast = fast;
    menu_->fastTransfer->setChecked(fast);
}

void MainWindow::setVerifyAfterWrite(bool verify)
{
    choices_.verify = verify;
    menu_->verifyAfterWrite->setChecked(verify);
}

// The help file's name has no folder: it is looked for in the working
// folder. Where it is missing (everywhere but a Windows installation), the
// guide; a guide that is missing or cannot be shown is told, not ignored.
void MainWindow::showHelp()
{
    // Relative to the working folder, not to the program folder.
    const QFileInfo help(QDir::current(), QString::fromLatin1(HelpFile));
    if (help.isFile()) {
        steps_.openDocument(help.absoluteFilePath());
        return;
    }
    const auto guide = userGuidePath(ss(programDir_), ws_.language);
    if (!guide) {
        showError({IdGuideMissing, {expectedGuidePath(ss(programDir_), ws_.language)}});
        return;
    }
    if (!steps_.openDocument(qs(*guide)))
        showError({IdGuideCannotOpen, {*guide}});
}

void MainWindow::showAbout() { steps_.exec(*about_); }

// A missing pack changes nothing and says nothing; a file that is no pack
// changes nothing either, but says why.
void MainWindow::loadLanguage(const QString& name)
{
    // The refusal and the pack are checked apart: a refusal is shown, and only a pack that came
    // back is applied.
    const auto found = LanguagePack::find(ss(programDir_), ss(name));
    if (found.refusal)
        showFileError(*found.refusal);
    const auto& pack = found.pack;
    if (!pack)
        return;
    // Words the pack could not set are collected, not fatal, and told after the relabelling.
    const std::vector<UserMessage> refused = applyPack(*pack, ws_);
    // A switch of language is no change of the set-up.
    history_->wordsChanged();
    notices_ = NoticeTexts::fromPack(*pack);
    messages_ = MessageTexts(*pack);
    // Texts by id from the pack relabel this window and its three dialogs.
    applyTexts([&pack](int id) { return qs(pack->text(id)); });
    // The last status message was in the old language, so it is cleared.
    statusLine_->clear();
    channelPage_->showMarks(true);
    layOutStatusBar();
    tellRefusedWords(pack->fileName(), refused);
}

// Once per pack, not at every switch back to its language. The box waits for
// the event loop, so that at start it stands over the window, not before it.
void MainWindow::tellRefusedWords(const std::string& packFile, const std::vector<UserMessage>& refused)
{
    // insert reports false for a pack file already told, so each pack's refused words are told
    // once per run; a pack with nothing refused is not recorded.
    if (refused.empty() || !packsTold_.insert(packFile).second)
        return;
    QStringList lines;
    for (const UserMessage& message : refused) {
        const std::string text = messages_.render(message);
        // Each line is also written to standard error.
        std::fprintf(stderr, "%s\n", text.c_str());
        lines << qs(text);
    }
    const QString title = qs(messages_.text(IdPackWordsTitle));
    QTimer::singleShot(0, this,
                       [this, title, text = lines.join(QLatin1Char('\n'))] { steps_.showError(this, title, text); });
}

void MainWindow::applyTexts(const std::function<QString(int id)>& text)
{
    // The three dialogs have to be attached by now, since they are relabelled here.
    applyPackTexts(text, {this, about_, transfer_, message_});
    about_->showTexts(messages_);
    channelPage_->retranslate();
    transfer_->setCancelCaption(text(IdCancelTransfer));
    // Toolbar tooltips are the relabelled menu captions without their accelerator.
    toolbar_->newButton->setToolTip(withoutAccelerator(menu_->newTable->text()));
    toolbar_->openButton->setToolTip(withoutAccelerator(menu_->openFile->text()));
    toolbar_->saveButton->setToolTip(withoutAccelerator(menu_->saveFile->text()));
}

// The saved port, mode and skin are chosen as from the menu; the language is
// only recorded, its pack is loaded when the window is first shown.
void MainWindow::applySettings()
{
    const Settings& settings = settings_;
    // Values the select functions refuse leave choices_ as it was.
    selectPort(settings.com);
    selectCommMode(settings.commode);
    selectSkin(settings.skin);
    ws_.language = settings.lang;
    // An out-of-range language is recorded but ticks nothing.
    if (settings.lang >= 1 && settings.lang <= 3)
        menu_->language[static_cast<std::size_t>(settings.lang - 1)]->setChecked(true);
    setFastTransfer(settings.fastTransfer);
    setVerifyAfterWrite(settings.verifyAfterWrite);
    restoreBandLists(settings, ws_.bands);
    offerDefaultBand(ws_.bands);
}

void MainWindow::writeSettingsFile()
{
    // Starts from the settings read at start, so fields this window does not change are written
    // back as they were.
    Settings settings = settings_;
    settings.com = choices_.port;
    settings.commode = choices_.commMode;
    settings.skin = choices_.skin;
    settings.lang = ws_.language;
    settings.fastTransfer = choices_.fast;
    settings.verifyAfterWrite = choices_.verify;
    keepBandLists(ws_.bands, settings);
    // A write error is shown, but the close that runs this still goes ahead.
    if (auto error = writeSettings(settingsFilePath(ss(programDir_)), settings))
        showFileError(*error);
}

}  // namespace kd72::ui
