#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

#include "files/SettingsFile.h"
#include "link/TransferResult.h"
#include "locale/MessageTexts.h"
#include "locale/NoticeTexts.h"
#include "ui/ModalSteps.h"

class QLabel;
class QTabWidget;

namespace kd72 {
struct UserMessage;
struct Workspace;
}  // namespace kd72

namespace kd72::ui {

class AboutDialog;
class BandsPage;
class ChannelPage;
class ConfirmDialog;
class MainToolbar;
class TransferBackend;
class TransferDialog;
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

    // Menu and toolbar commands.
    void newTable();
    void openFile();
    void saveFile();
    void readRadio();
    void writeRadio();
    void clearChannels();
    void selectPort(int port);
    void selectCommMode(int mode);
    void selectLanguage(int language);
    void selectSkin(int skin);
    void setFastTransfer(bool fast);
    void setVerifyAfterWrite(bool verify);
    void showHelp();
    void showAbout();

    // Relabels all four windows and the workspace from the language pack `name`.
    void loadLanguage(const QString& name);

    // A line in the status bar, beside the maker's name, until the next one.
    void showStatus(const QString& text);

    const NoticeTexts& notices() const { return notices_; }
    const MainMenu& menu() const { return *menu_; }
    MainToolbar& toolbar() const { return *toolbar_; }
    QTabWidget& pages() const { return *pages_; }
    BandsPage& bandsPage() const { return *bandsPage_; }
    ConfirmDialog& messageDialog() const { return *message_; }
    TransferDialog& transferDialog() const { return *transfer_; }
    AboutDialog& aboutDialog() const { return *about_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Exit: the settings file keeps the menu choices and the band lists.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void connectCommands();
    void firstShow();
    void showBandCaption();
    // Gives every pack target its text; the workspace has the pack already.
    void applyTexts(const std::function<QString(int id)>& text);
    // Channel page first, a value still being typed committed, editors
    // hidden; false when the commit failed (the error has been shown).
    bool prepareWholeTable();
    // Shows the confirmation dialog with the pending action `code`; OK carries it out.
    void confirm(int code);
    // A notice that only informs: OK, no Cancel; `details` in a list below.
    void notice(const QString& text, const QStringList& details = {});
    void openTransfer(bool reading);
    // Before a write: the frequencies outside the band in force, and whether
    // to write anyway; true when there are none.
    bool confirmFrequenciesOutsideBand();
    // A transfer has ended: a success in the status bar, anything else in a notice.
    void reportTransfer(TransferOutcome outcome);
    // A command ended in an error: the program's standard error box.
    void showError(const QString& message);
    // A file could not be opened or saved: the message in the current language.
    void showFileError(const UserMessage& message);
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
    BandsPage* bandsPage_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* statusLine_ = nullptr;
    AboutDialog* about_ = nullptr;
    TransferDialog* transfer_ = nullptr;
    ConfirmDialog* message_ = nullptr;
    bool shown_ = false;
};

}  // namespace kd72::ui
