// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Listeners.h"
#include "files/SettingsFile.h"
#include "link/PortSetup.h"
#include "link/TransferResult.h"
#include "locale/MessageTexts.h"
#include "locale/NoticeTexts.h"
#include "model/EditHistory.h"
#include "ui/ModalSteps.h"

class QLabel;
class QTabWidget;

namespace kd72 {
class ConversionError;
struct UserMessage;
struct Workspace;
}  // namespace kd72

namespace kd72::ui {

class AboutDialog;
class BandsPage;
class ChannelPage;
class ConfirmDialog;
class DeviceChooser;
class MainToolbar;
class OptionsPage;
class TransferBackend;
class TransferDialog;
struct ChannelSheet;
struct MainMenu;

// What the main window keeps between runs: the Options menu's ticks.
struct MenuChoices {
    int port = 1;         // 1 to 4
    int commMode = 13;    // 12 single-head, 13 dual-head
    int skin = 1;         // 1 to 3
    bool fast = false;    // fast transfer
    bool verify = false;  // a write is read back and compared
};

// The main window (object name "Tform1"): menus, toolbar, the three pages and
// the status bar. It carries out the menu and toolbar commands on the
// workspace and opens the three dialogs.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Workspace& ws, TransferBackend& backend, ModalSteps steps, QString programDir,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other three windows, created after this one.
    void attachDialogs(AboutDialog* about, TransferDialog* transfer, ConfirmDialog* message);

    // Menu and toolbar commands. New, Open, a read and closing the window
    // ask first when the set-up has unsaved changes.
    void newTable();
    void openFile();
    // Returns whether the set-up was saved.
    bool saveFile();
    void readRadio();
    void writeRadio();
    void clearChannels();
    void selectPort(int port);
    void selectCommMode(int mode);
    void selectLanguage(int language);
    void selectSkin(int skin);
    void setFastTransfer(bool fast);
    void setVerifyAfterWrite(bool verify);
    // The Windows help file where it is (in the working folder), otherwise
    // the user guide in the display language, in the desktop's viewer.
    void showHelp();
    void showAbout();
    // The port menu: beside each COM port the device it means here, or that it is not there.
    void showPortDevices();
    // Choose device...: the ticked COM port's device, picked among the ports present.
    void chooseDevice();
    void undo();
    void redo();
    // The selected channels (or the current one) as tab-separated text.
    void copyChannels();
    // Clipboard text into consecutive channels from the current one, as one
    // undo step, on the channel page; lines that cannot be pasted are listed.
    void pasteChannels();
    // An empty channel at the current one, or the current one taken out;
    // the channels below move down or up.
    void insertChannel();
    void removeChannel();

    // A line in the status bar, until the next one.
    void showStatus(const QString& text);

    // Whether the set-up differs from what was last opened, saved, read or written.
    bool hasUnsavedChanges() const;
    // Save, discard or cancel, when there are unsaved changes; true when the
    // set-up may be replaced or lost.
    bool unsavedChangesMayGo();
    // The set-up of a recovery copy (MainWindowRecovery.cpp) becomes the
    // window's, as unsaved changes; false, the error shown, when it cannot
    // be read.
    bool recover(const QString& path);
    // Channels in and out (MainWindowExchange.cpp): the channel table from
    // and to a CSV file, and the channel sheet printed or as a PDF file.
    void importCsv();
    void exportCsv();
    void printSheet();
    void exportPdf();
    // The channel sheet of the set-up as it stands, in the display language.
    ChannelSheet channelSheet();

    // Relabels all four windows and the workspace from the language pack `name`.
    void loadLanguage(const QString& name);

    const NoticeTexts& notices() const { return notices_; }
    const MessageTexts& messages() const { return messages_; }
    const MainMenu& menu() const { return *menu_; }
    MainToolbar& toolbar() const { return *toolbar_; }
    QTabWidget& pages() const { return *pages_; }
    BandsPage& bandsPage() const { return *bandsPage_; }
    OptionsPage& optionsPage() const { return *optionsPage_; }
    ChannelPage& channelPage() const { return *channelPage_; }
    ConfirmDialog& messageDialog() const { return *message_; }
    TransferDialog& transferDialog() const { return *transfer_; }
    AboutDialog& aboutDialog() const { return *about_; }

signals:
    // The set-up, or whether it is saved, may have changed.
    void setUpMayHaveChanged();

protected:
    void showEvent(QShowEvent* event) override;
    // Exit: the settings file keeps the menu choices and the band lists.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildStatusBar();
    void layOutStatusBar();
    void connectCommands();
    void watchChanges();
    void firstShow();
    void showBandCaption();
    // The caption with "*" in front while there are unsaved changes.
    void showCaption();
    // After the models changed (and when the focus moved): once the event
    // has been handled, the changes become an undo step unless an edit is
    // still under way, and caption and menu follow.
    void scheduleSettle();
    void settle();
    void showUndoState();
    // After an undo or a redo: where it changed the table, and what it was.
    void showApplied(int doneId, const std::optional<AppliedStep>& applied);
    // Gives every pack target its text; the workspace has the pack already.
    void applyTexts(const std::function<QString(int id)>& text);
    // Channel page first, a value still being typed committed, editors
    // hidden; false when the commit failed (the error has been shown).
    bool prepareWholeTable();
    // The whole table prepared and the file to export it to chosen, with
    // `suffix` added when the name has none; empty when the user gave up.
    QString chooseExportFile(const QAction* item, const char* filter, const QString& suffix);
    // The same without changing the page: before undo, redo, copy and paste.
    bool prepareEditCommand();
    // Whether saving to `path` replaces a file other than the one last
    // opened or saved, and whether the user lets it.
    bool replacesAnotherFile(const QString& path) const;
    bool mayReplace(const QString& path);
    // Shows the confirmation dialog with the pending action `code`; OK carries it out.
    void confirm(int code);
    // A notice that only informs: OK, no Cancel; `details` in a list below.
    void notice(const QString& text, const QStringList& details = {});
    void openTransfer(bool reading);
    // When the COM port's device is missing and one USB adapter is plugged
    // in, offers it for the port instead; `setup` then names it.
    enum class AdapterOffer { None, Taken, Declined };
    AdapterOffer offerAdapter(PortSetup& setup, const UserMessage& reason);
    // The COM port `com` means `device` from now on (kept in the settings file).
    void useDevice(int com, const std::string& device);
    // Before a write: the frequencies outside the band in force, or that the
    // band cannot be read to check them, and whether to write anyway; true
    // when there is nothing to ask.
    bool confirmFrequenciesOutsideBand();
    // A transfer has ended: a success in the status bar, anything else in a notice.
    void reportTransfer(TransferOutcome outcome);
    // A command ended in an error: the program's standard error box.
    void showError(const QString& message);
    void showError(const UserMessage& message);
    void showConversionError(const ConversionError& error);
    // A file could not be opened or saved: the message in the current language.
    void showFileError(const UserMessage& message);
    // Some words of a pack were not used: says which, on standard error and in a box.
    void tellRefusedWords(const std::string& packFile, const std::vector<UserMessage>& refused);
    void applySettings();
    void writeSettingsFile();

    Workspace& ws_;
    TransferBackend& backend_;
    ModalSteps steps_;
    QString programDir_;
    Settings settings_;
    NoticeTexts notices_ = NoticeTexts::builtIn();
    MessageTexts messages_;
    MenuChoices choices_;
    std::unique_ptr<MainMenu> menu_;
    MainToolbar* toolbar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ChannelPage* channelPage_ = nullptr;
    OptionsPage* optionsPage_ = nullptr;
    BandsPage* bandsPage_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* channelLine_ = nullptr;
    AboutDialog* about_ = nullptr;
    TransferDialog* transfer_ = nullptr;
    ConfirmDialog* message_ = nullptr;
    DeviceChooser* chooser_ = nullptr;
    bool shown_ = false;
    std::unique_ptr<EditHistory> history_;
    QString caption_;  // without the unsaved mark
    bool bandInCaption_ = false;
    QString currentFile_;  // the channel file last opened or saved
    bool settlePending_ = false;
    std::vector<Subscription> changes_;
    std::set<std::string> packsTold_;  // packs whose refused words were told
};

}  // namespace kd72::ui
