/*
 * Notes each item's enabled state in the caller's list before changing it, so that the state can
 * be restored.
 */
#include "platform/ISubmenu.h"

#include <QMenu>

ISubmenu::ISubmenu(QMenu* menu, Changes& changesForShowing) : IMenu(menu), changes_(changesForShowing) {}

unsigned long ISubmenu::id() const { return static_cast<QMenu*>(menuWidget())->menuAction()->data().toULongLong(); }

void ISubmenu::setItemEnabled(QAction& item, bool enabled)
{
    // An item changed twice gets two entries; the first holds its original state.
    changes_.emplace_back(&item, item.isEnabled());
    item.setEnabled(enabled);
}
