/*
 * Walks a menu template recursively and turns each entry into an action on the menu bar or on the
 * submenu that holds it. The bar is the outermost parent, so its top-level entries pass through
 * the same code as nested ones.
 */
#include "platform/MenuLoader.h"
#include "platform/TextConversion.h"

#include <QMenu>
#include <QMenuBar>

namespace {

void addItems(const std::vector<MenuItemTemplate>& items, QWidget& menu)
{
    for (const MenuItemTemplate& item : items) {
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItemKind::separator: {
            action = new QAction(&menu);
            action->setSeparator(true);
            break;
        }
        case MenuItemKind::submenu: {
            auto* submenu = new QMenu(mnemonicText(item.text), &menu);
            addItems(item.items, *submenu);
            action = submenu->menuAction();
            break;
        }
        case MenuItemKind::command:
        case MenuItemKind::systemCommand:
            // Each action and submenu is created as a child of the menu holding it, since
            // addAction() takes no ownership; deleting the bar then deletes the whole tree.
            action = new QAction(mnemonicText(item.text), &menu);
            action->setProperty("systemCommand", item.kind == MenuItemKind::systemCommand);
            break;
        }
        // For a submenu this lands on its menuAction(), so its id is read the same way as a
        // command's.
        if (item.kind != MenuItemKind::separator)
            action->setData(QVariant::fromValue(qulonglong(item.id)));
        menu.addAction(action);
    }
}

}  // namespace

void buildMenuBar(const MenuTemplate& menu, QMenuBar& bar) { addItems(menu.items, bar); }
