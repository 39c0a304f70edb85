/*
 * Finds menu items by the id kept in each action's data and reads or changes their state. Every
 * public operation on an item goes through item(), so an unknown id throws before anything is
 * changed.
 */
#include "platform/IMenu.h"
#include "platform/IResourceException.h"

#include <QAction>
#include <QMenu>

namespace {

// Searches depth first and compares a submenu's own item before its contents, so with duplicate
// ids the first in that order is returned.
QAction* findItem(const QWidget& menu, unsigned long itemId)
{
    for (QAction* action : menu.actions()) {
        // Separators are passed over because one without data would read as id 0.
        if (!action->isSeparator() && action->data().toULongLong() == itemId)
            return action;
        if (QMenu* submenu = action->menu()) {
            if (QAction* found = findItem(*submenu, itemId))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

QAction& IMenu::item(unsigned long itemId) const
{
    QAction* found = menu_ ? findItem(*menu_, itemId) : nullptr;
    if (!found)
        throw IResourceException(IString("Menu item ") + IString(itemId) + " not found");
    return *found;
}

IMenu& IMenu::checkItem(unsigned long itemId, Boolean checked)
{
    QAction& action = item(itemId);
    // Only a checked item is checkable, so that an unchecked one shows no box.
    action.setCheckable(checked);
    // Must follow setCheckable, as an action that is not checkable cannot be checked.
    action.setChecked(checked);
    return *this;
}

IMenu& IMenu::uncheckItem(unsigned long itemId) { return checkItem(itemId, false); }

IBase::Boolean IMenu::isItemChecked(unsigned long itemId) const { return item(itemId).isChecked(); }

IMenu& IMenu::enableItem(unsigned long itemId, Boolean enabled)
{
    // Goes through the virtual function, so that a derived menu can add to the change.
    setItemEnabled(item(itemId), enabled);
    return *this;
}

IMenu& IMenu::disableItem(unsigned long itemId) { return enableItem(itemId, false); }

IBase::Boolean IMenu::isItemEnabled(unsigned long itemId) const { return item(itemId).isEnabled(); }

void IMenu::setItemEnabled(QAction& item, bool enabled) { item.setEnabled(enabled); }
