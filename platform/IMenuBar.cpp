/*
 * Builds a frame's menu bar from a template and turns Qt's menu signals into events for the
 * frame's handlers. A chosen item becomes a command or system command with the item's id, and a
 * menu about to open becomes an IMenuEvent. Changes recorded for one showing are kept by menu in
 * changesForShowing_ until that menu hides.
 */
#include "platform/IMenuBar.h"
#include "platform/EventDispatch.h"
#include "platform/IFrameWindow.h"
#include "platform/IMenuEvent.h"
#include "platform/MenuLoader.h"
#include "platform/ResourceLookup.h"
#include "platform/ResourceStore.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

IMenuBar::IMenuBar(const IResourceId& menuId, IFrameWindow* frame)
    : IMenuBar(requireResource(findMenuResource(std::uint32_t(menuId.id())), "Menu", menuId.id()), frame)
{
}

IMenuBar::IMenuBar(const MenuTemplate& menu, IFrameWindow* frame)
    : IMenu(new QMenuBar(frame->mainWindow())), frame_(frame)
{
    auto* bar = static_cast<QMenuBar*>(menuWidget());
    buildMenuBar(menu, *bar);
    frame->mainWindow()->setMenuBar(bar);
    QObject::connect(bar, &QMenuBar::triggered, bar, [this](QAction* action) {
        const bool system = action->property("systemCommand").toBool();
        IEvent chosen(frame_, system ? IEvent::systemCommand : IEvent::command,
                      std::uint32_t(action->data().toULongLong()));
        dispatchEvent(*frame_, chosen);
    });
    // Includes nested submenus, but not menus added after construction.
    for (QMenu* submenu : bar->findChildren<QMenu*>())
        connectMenu(*submenu);
}

IMenuBar::~IMenuBar() { delete menuWidget(); }

void IMenuBar::connectMenu(QMenu& menu)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, &menu] { showing(menu); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [this, &menu] {
        // Undo, latest first, what the handlers changed for this showing.
        const auto& changes = changesForShowing_[&menu];
        // The order matters when an item changed twice: enabled, then disabled, then enabled
        // records true and false; undoing false first ends at true, the state before the showing.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            if (change->first)
                change->first->setEnabled(change->second);
        }
        changesForShowing_.erase(&menu);
    });
}

void IMenuBar::showing(QMenu& menu)
{
    // The submenu gets this menu's own list by reference, the one the aboutToHide handler later
    // undoes.
    ISubmenu submenu(&menu, changesForShowing_[&menu]);
    IMenuEvent event(frame_, &submenu);
    dispatchEvent(*frame_, event);
}
