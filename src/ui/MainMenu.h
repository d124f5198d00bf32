#pragma once

#include <QObject>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace kd72::ui {

// The main window's menu bar: every menu and item with its built-in caption,
// accelerator and separators. The window connects the items to its commands.
struct MainMenu {
    explicit MainMenu(QMainWindow& window);

    // 文件(&F)
    QAction* fsef1;  // 新建(&N)
    QAction* rsgg1;  // 打开(&O)
    QAction* segs1;  // 保存(&S)
    QAction* E1;     // 退出(&E)
    // 编辑(&P)
    QAction* gs1;  // 频率读出(&R)
    QAction* N2;   // 频率写入(&W)
    QAction* N4;   // 信道编辑(&E)
    QAction* N5;   // 功能选项(&Y)
    QAction* T1;   // 其它功能(&T)
    // 选项
    std::array<QAction*, 4> COM;       // COM11 .. COM41
    QAction* N12;                      // 单头通信
    QAction* N13;                      // 双头通信
    std::array<QAction*, 3> language;  // Chinese1, English1, Chinese2
    std::array<QAction*, 3> skin;      // sk1 .. sk3
    QAction* Fast1;                    // fast transfer
    // 帮助(&H)
    QAction* H2;  // 帮助(&H)...
    QAction* A1;  // 关于(&A)...
};

}  // namespace kd72::ui
