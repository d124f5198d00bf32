#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

#include "files/SettingsFile.h"
#include "locale/MessageTexts.h"
#include "locale/NoticeTexts.h"
#include "ui/ModalSteps.h"

class QLabel;
class QTabWidget;

namespace kd72 {
struct UserMessage;
struct Workspace;
}

namespace kd72::ui {

class BandsPage;
class ChannelPage;
class MainToolbar;
class OptionsPage;
class TR_and_W;
class TaboutForm;
class Tmessage1;
class TransferBackend;
struct MainMenu;

// What the main window keeps between runs: the Options menu's ticks.
struct MenuChoices {
    int port = 1;       // 1 to 4
    int commMode = 13;  // 12 single-head, 13 dual-head
    int skin = 1;       // 1 to 3
    bool fast = false;  // fast transfer
};

// Tform1: the main window with its menus, toolbar, the three pages and the
// status bar. It carries out the menu and toolbar commands on the workspace
// and opens the three dialogs.
class Tform1 : public QMainWindow {
    Q_OBJECT
public:
    Tform1(Workspace& ws, TransferBackend& backend, ModalSteps steps, QString programDir,
           QWidget* parent = nullptr);
    ~Tform1() override;

    // The other three windows, created after this one.
    void attachDialogs(TaboutForm* about, TR_and_W* transfer, Tmessage1* message);

    // Menu and toolbar commands.
    void fsef1Click();  // New
    void rsgg1Click();  // Open
    void segs1Click();  // Save
    void gs1Click();    // read the radio
    void N2Click();     // write the radio
    void bsSkinButton9Click();  // clear channels
    void selectPort(int port);
    void selectCommMode(int mode);
    void selectLanguage(int language);
    void selectSkin(int skin);
    void setFastTransfer(bool fast);
    void H2Click();  // help
    void A1Click();  // about

    // Relabels all four windows and the workspace from the language pack `name`.
    void LoadLanguage(const QString& name);
    // Gives every pack target its text and the channel page its headers.
    void applyTexts(const std::function<QString(int id)>& text);

    const MenuChoices& choices() const { return choices_; }
    const NoticeTexts& notices() const { return notices_; }
    const MainMenu& menu() const { return *menu_; }
    MainToolbar& toolbar() const { return *toolbar_; }
    QTabWidget& pages() const { return *pages_; }
    ChannelPage& channelPage() const { return *channelPage_; }
    OptionsPage& optionsPage() const { return *optionsPage_; }
    BandsPage& bandsPage() const { return *bandsPage_; }
    Tmessage1& messageDialog() const { return *message_; }
    TR_and_W& transferDialog() const { return *transfer_; }
    TaboutForm& aboutDialog() const { return *about_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Exit: the settings file keeps the menu choices and the band lists.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void connectCommands();
    void FormShow();
    void showBandCaption();
    // Channel page first, a value still being typed committed, editors
    // hidden; false when the commit failed (the error has been shown).
    bool prepareWholeTable();
    // Shows Tmessage1 with the pending action `code`; OK carries it out.
    void confirm(int code);
    void notice(const QString& text);
    void openTransfer(bool reading);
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
    OptionsPage* optionsPage_ = nullptr;
    BandsPage* bandsPage_ = nullptr;
    QLabel* status_ = nullptr;
    TaboutForm* about_ = nullptr;
    TR_and_W* transfer_ = nullptr;
    Tmessage1* message_ = nullptr;
    bool shown_ = false;
};

}  // namespace kd72::ui
