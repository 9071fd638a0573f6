// Menus with object names. A menu-bar entry without a submenu is a command that acts at once; opening a menu is an
// event of its own; a hidden menu pops up where the mouse is (see OnContextMenu).
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace Toolkit {

// A drop-down menu of the bar, or a submenu; onOpen runs each time it opens.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> onOpen = {});
QMenu* AddMenu(QMenu* menu, const char* name, const QString& caption, std::function<void()> onOpen = {});
// An item of a menu.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> onChoose);
// A menu-bar entry that acts when it is chosen.
QAction* AddCommand(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> onChoose);
void AddSeparator(QMenu* menu, const char* name = nullptr);
// A menu that shows only when popped up.
QMenu* PopupMenu(QWidget* owner, const char* name);

} // namespace Toolkit
