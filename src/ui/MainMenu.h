// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace kd72::ui {

// The main window's menu bar: every menu and item with its built-in caption,
// accelerator and separators. The window connects the items to its commands.
// The items keep the object names language packs know them by ("gs1" for
// 频率读出, ...); see MainMenu.cpp.
struct MainMenu {
    explicit MainMenu(QMainWindow& window);

    // 文件(&F)
    QAction* newTable;   // 新建(&N), Ctrl+N
    QAction* openFile;   // 打开(&O), Ctrl+O
    QAction* saveFile;   // 保存(&S), Ctrl+S
    QAction* importCsv;  // 导入 CSV(&I)...
    QAction* exportCsv;  // 导出 CSV(&X)...
    QAction* print;      // 打印(&P)...
    QAction* exportPdf;  // 导出 PDF(&D)...
    QAction* quit;       // 退出(&E)
    // 编辑(&P)
    QAction* undo;             // 撤销(&U), Ctrl+Z
    QAction* redo;             // 重做(&D), Ctrl+Shift+Z and Ctrl+Y
    QAction* copyChannels;     // 复制信道(&C), Ctrl+C
    QAction* pasteChannels;    // 粘贴信道(&V), Ctrl+V
    QAction* insertChannel;    // 插入空信道(&I): the channels below move down
    QAction* removeChannel;    // 删除信道并上移(&M): the channels below move up
    QAction* readRadio;        // 频率读出(&R)
    QAction* writeRadio;       // 频率写入(&W)
    QAction* showChannelPage;  // 信道编辑(&E)
    QAction* showOptionsPage;  // 功能选项(&Y)
    QAction* showBandsPage;    // 其它功能(&T)
    // 选项
    QMenu* portMenu;                   // 通信端口(&C)
    std::array<QAction*, 4> port;      // COM(&1) .. COM(&4), each with its device after a tab
    QAction* chooseDevice;             // 选择设备(&D)...: the device of the ticked COM port
    QAction* singleHead;               // 单头通信
    QAction* dualHead;                 // 双头通信
    std::array<QAction*, 3> language;  // 中文, English, 中文(繁體)
    std::array<QAction*, 3> skin;      // 蓝色一族, 钢板, 咖啡
    QAction* fastTransfer;             // 快速传输
    QAction* verifyAfterWrite;         // 写入后校验
    // 帮助(&H)
    QAction* help;   // 帮助(&H)...
    QAction* about;  // 关于(&A)...
};

}  // namespace kd72::ui
