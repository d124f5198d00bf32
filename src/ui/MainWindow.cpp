#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "files/ChannelFile.h"
#include "files/SettingsFile.h"
#include "link/TransferReport.h"
#include "locale/LanguagePack.h"
#include "locale/PackIds.h"
#include "model/BandCheck.h"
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

const char* const ChannelFileFilter = "RPK-840  文件 (*.r40)";
const char* const HelpFile = "nS5830.chm";

}  // namespace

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
    setWindowTitle(QStringLiteral("KD72"));
    setWindowIcon(windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    ws_.edit.SkipToggle = false;
    ws_.edit.CurRow = 1;
    ws_.edit.CurCol = 1;

    toolbar_ = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    buildPages();
    status_ = new QLabel(QString::fromUtf8("     Orvanta VELCOR 对讲机编程软件"), this);
    status_->setObjectName("bsSkinStatusPanel1");
    statusBar()->setObjectName("bsSkinStatusBar1");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_, 1);
    // A label of its own: a temporary message would go as soon as a menu opens.
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("StatusLine");
    statusLine_->setContentsMargins(0, 0, 12, 0);
    statusBar()->addPermanentWidget(statusLine_);
    connectCommands();

    setFixedSize(769, 596);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    applySettings();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event)
{
    writeSettingsFile();
    QMainWindow::closeEvent(event);
}

void MainWindow::attachDialogs(AboutDialog* about, TransferDialog* transfer, ConfirmDialog* message)
{
    about_ = about;
    transfer_ = transfer;
    message_ = message;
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
    channelPage_ = new ChannelPage(ws_, channelSheet);
    channelLayout->addWidget(channelPage_);
    pages_->addTab(channelSheet, QString::fromUtf8("信道编辑"));

    auto* optionsPage = new OptionsPage(ws_.options, pages_);
    optionsPage->setObjectName("bsSkinTabSheet2");
    pages_->addTab(optionsPage, QString::fromUtf8("功能选项"));

    bandsPage_ = new BandsPage(ws_.bands, pages_);
    bandsPage_->setObjectName("bsSkinTabSheet3");
    pages_->addTab(bandsPage_, QString::fromUtf8("其它功能"));

    setCentralWidget(pages_);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            channelPage_->pageShown();
    });
    connect(bandsPage_, &BandsPage::captionRuleApplies, this, &MainWindow::showBandCaption);
    connect(channelPage_, &ChannelPage::clearChannelsRequested, this, &MainWindow::clearChannels);
    connect(channelPage_, &ChannelPage::conversionFailed, this, &MainWindow::showError);
}

void MainWindow::connectCommands()
{
    const MainMenu& m = *menu_;
    connect(m.newTable, &QAction::triggered, this, &MainWindow::newTable);
    connect(m.openFile, &QAction::triggered, this, &MainWindow::openFile);
    connect(m.saveFile, &QAction::triggered, this, &MainWindow::saveFile);
    connect(m.quit, &QAction::triggered, this, &QWidget::close);
    connect(m.readRadio, &QAction::triggered, this, &MainWindow::readRadio);
    connect(m.writeRadio, &QAction::triggered, this, &MainWindow::writeRadio);
    connect(m.showChannelPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(0); });
    connect(m.showOptionsPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(1); });
    connect(m.showBandsPage, &QAction::triggered, this, [this] { pages_->setCurrentIndex(2); });
    for (int port = 1; port <= 4; ++port)
        connect(m.port[static_cast<std::size_t>(port - 1)], &QAction::triggered, this,
                [this, port] { selectPort(port); });
    connect(m.singleHead, &QAction::triggered, this, [this] { selectCommMode(12); });
    connect(m.dualHead, &QAction::triggered, this, [this] { selectCommMode(13); });
    for (int number = 1; number <= 3; ++number) {
        const auto at = static_cast<std::size_t>(number - 1);
        connect(m.language[at], &QAction::triggered, this, [this, number] { selectLanguage(number); });
        connect(m.skin[at], &QAction::triggered, this, [this, number] { selectSkin(number); });
    }
    connect(m.fastTransfer, &QAction::triggered, this, &MainWindow::setFastTransfer);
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
    if (!shown_) {
        shown_ = true;
        firstShow();
    }
}

// First show, once all four windows exist: the channel page in front, then
// the language pack, which relabels every one of them.
void MainWindow::firstShow()
{
    if (pages_->currentIndex() == 0)
        channelPage_->pageShown();
    else
        pages_->setCurrentIndex(0);
    if (ws_.language >= 1 && ws_.language <= 3)
        loadLanguage(QString::fromLatin1(packNameAtStart(ws_.language).data()));
}

void MainWindow::showBandCaption() { setWindowTitle(qs(bandCaption(ws_.bands))); }

void MainWindow::showError(const QString& message)
{
    steps_.showError(this, QApplication::applicationName().trimmed(), message);
}

void MainWindow::showFileError(const UserMessage& message)
{
    steps_.showError(this, qs(messages_.text(IdFileErrorTitle)), qs(messages_.render(message)));
}

bool MainWindow::prepareWholeTable()
{
    pages_->setCurrentIndex(0);
    try {
        channelPage_->commitTyping();
    } catch (const ConversionError& error) {
        showError(QString::fromStdString(error.what()));
        return false;
    }
    channelPage_->hideEditors();
    return true;
}

// An open tone list would otherwise stay over the grid behind the question
// and after Cancel.
void MainWindow::newTable()
{
    channelPage_->hideToneList();
    confirm(PendingNewTable);
}

void MainWindow::clearChannels() { confirm(PendingClearChannels); }

void MainWindow::confirm(int code)
{
    message_->setMessage(qs(notices_.ConfirmTitle), qs(notices_.ConfirmText));
    ws_.edit.PendingAction = code;
    if (steps_.exec(*message_) != QDialog::Accepted)
        return;
    try {
        if (code == PendingNewTable)
            channelPage_->clearFrequencyEditor();
        acceptPending(ws_);
        channelPage_->moveSelectionToStart();
        if (code == PendingClearChannels)
            channelPage_->hideEditors();
    } catch (const ConversionError& error) {
        showError(QString::fromStdString(error.what()));
    }
}

void MainWindow::notice(const QString& text, const QStringList& details)
{
    message_->setMessage(qs(notices_.NoticeTitle), text, details, ConfirmDialog::Kind::Notice);
    ws_.edit.PendingAction = PendingNotice;
    steps_.exec(*message_);
}

void MainWindow::showStatus(const QString& text) { statusLine_->setText(text); }

bool MainWindow::confirmFrequenciesOutsideBand()
{
    const std::vector<OutOfBandFrequency> outside = frequenciesOutsideBand(ws_);
    if (outside.empty())
        return true;
    QStringList lines;
    for (const OutOfBandFrequency& frequency : outside)
        lines << qs(messages_.render(describeOutOfBand(frequency)));
    const UserMessage question{IdOutOfBandQuestion, {ws_.bandTextInForce()}};
    message_->setMessage(qs(notices_.ConfirmTitle), qs(messages_.render(question)), lines);
    // OK goes on with the write and carries out nothing of its own.
    ws_.edit.PendingAction = PendingNotice;
    return steps_.exec(*message_) == QDialog::Accepted;
}

void MainWindow::reportTransfer(TransferOutcome outcome)
{
    const TransferResult result = backend_.lastResult();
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
    if (!prepareWholeTable())
        return;
    if (!reading && !confirmFrequenciesOutsideBand())
        return;
    PortSetup setup;
    setup.port = choices_.port;
    setup.device = settings_.ports[static_cast<std::size_t>(choices_.port - 1)];
    setup.singleHead = choices_.commMode == 12;
    setup.fast = choices_.fast;
    setup.verify = choices_.verify;
    setup.accessCode = settings_.accessCode;
    auto reason = backend_.testPort(setup);
    if (!reason)
        reason = backend_.openPort(setup);
    if (reason) {
        notice(qs(notices_.PortFailText), {qs(messages_.render(*reason))});
        return;
    }
    QAction* item = reading ? menu_->readRadio : menu_->writeRadio;
    QToolButton* button = reading ? toolbar_->readButton : toolbar_->writeButton;
    transfer_->prepareFor(reading ? TransferKind::Read : TransferKind::Write, item->text(), button->text());
    steps_.exec(*transfer_);
}

void MainWindow::saveFile()
{
    if (!prepareWholeTable())
        return;
    const QString chosen = steps_.saveFileName(this, QString::fromUtf8("保存"), QString::fromUtf8(ChannelFileFilter));
    if (chosen.isEmpty())
        return;
    if (auto error = saveChannelFile(ss(withChannelFileExtension(chosen)), ws_))
        showFileError(*error);
}

void MainWindow::openFile()
{
    if (!prepareWholeTable())
        return;
    const QString chosen = steps_.openFileName(this, QString::fromUtf8("打开"), QString::fromUtf8(ChannelFileFilter));
    if (chosen.isEmpty())
        return;
    if (auto error = openChannelFile(ss(chosen), ws_)) {
        showFileError(*error);
        return;
    }
    showBandCaption();
    channelPage_->hideEditors();
}

void MainWindow::selectPort(int port)
{
    if (port < 1 || port > 4)
        return;
    choices_.port = port;
    menu_->port[static_cast<std::size_t>(port - 1)]->setChecked(true);
}

void MainWindow::selectCommMode(int mode)
{
    if (mode != 12 && mode != 13)
        return;
    choices_.commMode = mode;
    (mode == 12 ? menu_->singleHead : menu_->dualHead)->setChecked(true);
}

void MainWindow::selectLanguage(int language)
{
    menu_->language[static_cast<std::size_t>(language - 1)]->setChecked(true);
    ws_.language = language;
    loadLanguage(QString::fromLatin1(packNameFromMenu(language).data()));
}

void MainWindow::selectSkin(int skin)
{
    if (skin < 1 || skin > SkinCount)
        return;
    choices_.skin = skin;
    menu_->skin[static_cast<std::size_t>(skin - 1)]->setChecked(true);
    applySkin(skin);
}

void MainWindow::setFastTransfer(bool fast)
{
    choices_.fast = fast;
    menu_->fastTransfer->setChecked(fast);
}

void MainWindow::setVerifyAfterWrite(bool verify)
{
    choices_.verify = verify;
    menu_->verifyAfterWrite->setChecked(verify);
}

// The name has no folder: the help file is looked for in the working folder.
void MainWindow::showHelp()
{
    const QFileInfo help(QDir::current(), QString::fromLatin1(HelpFile));
    if (help.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(help.absoluteFilePath()));
}

void MainWindow::showAbout() { steps_.exec(*about_); }

// A missing pack changes nothing and says nothing.
void MainWindow::loadLanguage(const QString& name)
{
    const auto pack = LanguagePack::load(ss(programDir_), ss(name));
    if (!pack)
        return;
    applyPack(*pack, ws_);
    notices_ = NoticeTexts::fromPack(*pack);
    messages_ = MessageTexts(*pack);
    applyTexts([&pack](int id) { return qs(pack->text(id)); });
}

void MainWindow::applyTexts(const std::function<QString(int id)>& text)
{
    applyPackTexts(text, {this, about_, transfer_, message_});
    channelPage_->retranslate();
    transfer_->setCancelCaption(text(IdCancelTransfer));
    toolbar_->newButton->setToolTip(withoutAccelerator(menu_->newTable->text()));
    toolbar_->openButton->setToolTip(withoutAccelerator(menu_->openFile->text()));
    toolbar_->saveButton->setToolTip(withoutAccelerator(menu_->saveFile->text()));
}

// The saved port, mode and skin are chosen as from the menu; the language is
// only recorded, its pack is loaded when the window is first shown.
void MainWindow::applySettings()
{
    const Settings& settings = settings_;
    selectPort(settings.com);
    selectCommMode(settings.commode);
    selectSkin(settings.skin);
    ws_.language = settings.lang;
    if (settings.lang >= 1 && settings.lang <= 3)
        menu_->language[static_cast<std::size_t>(settings.lang - 1)]->setChecked(true);
    setFastTransfer(settings.fastTransfer);
    setVerifyAfterWrite(settings.verifyAfterWrite);
    restoreBandLists(settings, ws_.bands);
}

void MainWindow::writeSettingsFile()
{
    Settings settings = settings_;
    settings.com = choices_.port;
    settings.commode = choices_.commMode;
    settings.skin = choices_.skin;
    settings.lang = ws_.language;
    settings.fastTransfer = choices_.fast;
    settings.verifyAfterWrite = choices_.verify;
    keepBandLists(ws_.bands, settings);
    if (auto error = writeSettings(settingsFilePath(ss(programDir_)), settings))
        showFileError(*error);
}

}  // namespace kd72::ui
