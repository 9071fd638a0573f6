#include "Common/Toolkit/Menus.h"

namespace Toolkit {

namespace {

QMenu* Prepare(QMenu* menu, const char* name, std::function<void()> onOpen) {
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    if (onOpen) QObject::connect(menu, &QMenu::aboutToShow, menu, onOpen);
    return menu;
}

QAction* Prepare(QAction* action, const char* name, std::function<void()> onChoose) {
    action->setObjectName(name);
    if (onChoose) QObject::connect(action, &QAction::triggered, action, [onChoose] { onChoose(); });
    return action;
}

} // namespace

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> onOpen) {
    return Prepare(bar->addMenu(caption), name, std::move(onOpen));
}

QMenu* AddMenu(QMenu* menu, const char* name, const QString& caption, std::function<void()> onOpen) {
    return Prepare(menu->addMenu(caption), name, std::move(onOpen));
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> onChoose) {
    return Prepare(menu->addAction(caption), name, std::move(onChoose));
}

QAction* AddCommand(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> onChoose) {
    return Prepare(bar->addAction(caption), name, std::move(onChoose));
}

void AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    if (name) separator->setObjectName(name);
}

QMenu* PopupMenu(QWidget* owner, const char* name) {
    return Prepare(new QMenu(owner), name, {});
}

} // namespace Toolkit
