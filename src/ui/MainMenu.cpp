#include "ui/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kd72::ui {

namespace {

QMenu* addMenu(QWidget* parent, const char* name, const char* title)
{
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        menu = bar->addMenu(QString::fromUtf8(title));
    else
        menu = static_cast<QMenu*>(parent)->addMenu(QString::fromUtf8(title));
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
    auto* group = new QActionGroup(menu);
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

    QMenu* file = addMenu(bar, "fefs1", "文件(&F)");
    fsef1 = addItem(file, "fsef1", "新建(&N)");
    rsgg1 = addItem(file, "rsgg1", "打开(&O)");
    segs1 = addItem(file, "segs1", "保存(&S)");
    file->addSeparator();
    E1 = addItem(file, "E1", "退出(&E)");

    QMenu* edit = addMenu(bar, "sgse1", "编辑(&P)");
    gs1 = addItem(edit, "gs1", "频率读出(&R)");
    N2 = addItem(edit, "N2", "频率写入(&W)");
    edit->addSeparator();
    N4 = addItem(edit, "N4", "信道编辑(&E)");
    N5 = addItem(edit, "N5", "功能选项(&Y)");
    edit->addSeparator();
    T1 = addItem(edit, "T1", "其它功能(&T)");

    QMenu* options = addMenu(bar, "N7", "选项");
    COM = addChoices<4>(addMenu(options, "gsegs1", "通信端口(&C)"),
                        {"COM11", "COM21", "COM31", "COM41"},
                        {"COM(&1)", "COM(&2)", "COM(&3)", "COM(&4)"});
    const auto modes = addChoices<2>(addMenu(options, "N11", "通信方式"), {"N12", "N13"},
                                     {"单头通信", "双头通信"});
    N12 = modes[0];
    N13 = modes[1];
    language = addChoices<3>(addMenu(options, "Language1", "Language"),
                             {"Chinese1", "English1", "Chinese2"}, {"中文", "English", "中文(繁體)"});
    skin = addChoices<3>(addMenu(options, "S1", "皮肤(&S)"), {"sk1", "sk2", "sk3"},
                         {"蓝色一族", "钢板", "咖啡"});
    options->addSeparator();
    Fast1 = addItem(options, "Fast1", "快速传输");
    Fast1->setCheckable(true);

    QMenu* help = addMenu(bar, "H1", "帮助(&H)");
    H2 = addItem(help, "H2", "帮助(&H)...");
    A1 = addItem(help, "A1", "关于(&A)...");
}

}  // namespace kd72::ui
