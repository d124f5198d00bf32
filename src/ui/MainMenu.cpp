// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kd72::ui {

namespace {

// A top-level menu when parent is the menu bar; any other parent is taken as a QMenu and gets a
// submenu.
QMenu* addMenu(QWidget* parent, const char* name, const char* title)
{
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        menu = bar->addMenu(QString::fromUtf8(title));
    else
        menu = static_cast<QMenu*>(parent)->addMenu(QString::fromUtf8(title));
    // Object names are what the language packs find menus and items by, so they have to stay as
    // they are.
    menu->setObjectName(name);
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    return action;
}

// A submenu whose items are ticked one at a time.
template <std::size_t N>
std::array<QAction*, N> addChoices(QMenu* menu, const std::array<const char*, N>& names,
                                   const std::array<const char*, N>& captions)
{
    // The group belongs to the menu, and a QActionGroup is exclusive by default, so ticking one
    // item unticks the others.
    auto* group = new QActionGroup(menu);
    // Slots start null and are filled in caption order, so slot i holds the item with caption i.
    std::array<QAction*, N> actions{};
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = addItem(menu, names[i], captions[i]);
        actions[i]->setCheckable(true);
        group->addAction(actions[i]);
    }
    return actions;
}

}  // namespace

MainMenu::MainMenu(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* fileMenu = addMenu(bar, "fefs1", "文件(&F)");
    newTable = addItem(fileMenu, "fsef1", "新建(&N)");
    openFile = addItem(fileMenu, "rsgg1", "打开(&O)");
    saveFile = addItem(fileMenu, "segs1", "保存(&S)");
    fileMenu->addSeparator();
    importCsv = addItem(fileMenu, "ImportCsv1", "导入 CSV(&I)...");
    exportCsv = addItem(fileMenu, "ExportCsv1", "导出 CSV(&X)...");
    fileMenu->addSeparator();
    print = addItem(fileMenu, "Print1", "打印(&P)...");
    exportPdf = addItem(fileMenu, "ExportPdf1", "导出 PDF(&D)...");
    fileMenu->addSeparator();
    quit = addItem(fileMenu, "E1", "退出(&E)");
    // Standard key sequences, so each platform's own keys are used for New, Open and Save.
    newTable->setShortcut(QKeySequence::New);
    openFile->setShortcut(QKeySequence::Open);
    saveFile->setShortcut(QKeySequence::Save);

    QMenu* editMenu = addMenu(bar, "sgse1", "编辑(&P)");
    undo = addItem(editMenu, "Undo1", "撤销(&U)");
    redo = addItem(editMenu, "Redo1", "重做(&D)");
    editMenu->addSeparator();
    copyChannels = addItem(editMenu, "CopyChannels1", "复制信道(&C)");
    pasteChannels = addItem(editMenu, "PasteChannels1", "粘贴信道(&V)");
    insertChannel = addItem(editMenu, "InsertChannel1", "插入空信道(&I)");
    removeChannel = addItem(editMenu, "RemoveChannel1", "删除信道并上移(&M)");
    editMenu->addSeparator();
    undo->setShortcut(QKeySequence::Undo);
    // Ctrl+Y as well, where the platform's redo key is another.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y is added only where it is missing, so no key is bound twice.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    // The whole list is kept; the first sequence is the one the menu shows.
    redo->setShortcuts(redoKeys);
    // Ctrl+C and Ctrl+V copy and paste channels at window level; the frequency editor lets Ctrl
    // keys pass to these shortcuts.
    copyChannels->setShortcut(QKeySequence::Copy);
    pasteChannels->setShortcut(QKeySequence::Paste);
    // Reading and writing the radio sit in the edit menu, below the channel commands.
    readRadio = addItem(editMenu, "gs1", "频率读出(&R)");
    writeRadio = addItem(editMenu, "N2", "频率写入(&W)");
    editMenu->addSeparator();
    showChannelPage = addItem(editMenu, "N4", "信道编辑(&E)");
    showOptionsPage = addItem(editMenu, "N5", "功能选项(&Y)");
    editMenu->addSeparator();
    showBandsPage = addItem(editMenu, "T1", "其它功能(&T)");

    // clang-format off
    QMenu* optionsMenu = addMenu(bar, "N7", "选项");
    portMenu = addMenu(optionsMenu, "gsegs1", "通信端口(&C)");
    // port[0] to port[3] are COM1 to COM4; the window's selectPort takes 1 to 4 and ticks port[n -
    // 1].
    port = addChoices<4>(portMenu, {"COM11", "COM21", "COM31", "COM41"},
                         {"COM(&1)", "COM(&2)", "COM(&3)", "COM(&4)"});
    // The submenu exists only to hold the two choices, so its pointer is not kept.
    const auto modes = addChoices<2>(addMenu(optionsMenu, "N11", "通信方式"), {"N12", "N13"},
                                     {"单头通信", "双头通信"});
    // Index 0 is single-head and 1 dual-head; the window maps them to communication modes 12 and
    // 13.
    singleHead = modes[0];
    dualHead = modes[1];
    // language[i] and skin[i] are the window's language and skin numbers i + 1.
    language = addChoices<3>(addMenu(optionsMenu, "Language1", "Language"),
                             {"Chinese1", "English1", "Chinese2"}, {"中文", "English", "中文(繁體)"});
    skin = addChoices<3>(addMenu(optionsMenu, "S1", "皮肤(&S)"), {"sk1", "sk2", "sk3"},
                         {"蓝色一族", "钢板", "咖啡"});
    // clang-format on
    portMenu->addSeparator();
    // Added after the port group, outside it, so ticking a port never involves it.
    chooseDevice = addItem(portMenu, "ChooseDevice1", "选择设备(&D)...");
    optionsMenu->addSeparator();
    // Checkable but in no group, so fast transfer and verify each toggle on their own.
    fastTransfer = addItem(optionsMenu, "Fast1", "快速传输");
    fastTransfer->setCheckable(true);
    verifyAfterWrite = addItem(optionsMenu, "Verify1", "写入后校验");
    verifyAfterWrite->setCheckable(true);

    QMenu* helpMenu = addMenu(bar, "H1", "帮助(&H)");
    help = addItem(helpMenu, "H2", "帮助(&H)...");
    about = addItem(helpMenu, "A1", "关于(&A)...");
}

}  // namespace kd72::ui
