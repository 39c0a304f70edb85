/*
 * Decides which Edit items are usable from the state of the edit control and the clipboard.
 */
#include "app/EditMenuHandler.h"
#include "platform/IMultiLineEdit.h"
#include "platform/ISubmenu.h"
#include "resources/ResourceIds.h"

EditMenuHandler::EditMenuHandler(IMultiLineEdit* editWindow) : editControl(editWindow) {}

EditMenuHandler::~EditMenuHandler() = default;

IBase::Boolean EditMenuHandler::menuShowing(IMenuEvent& event, ISubmenu& submenuAboutToShow)
{
    return disableInapplicableItems(event, submenuAboutToShow);
}

// Other submenus are left as they are. Items are only disabled here, never enabled, so this relies
// on the menu restoring them: without that, Paste would stay grey after the clipboard had received
// text.
IBase::Boolean EditMenuHandler::disableInapplicableItems(IMenuEvent&, ISubmenu& submenuAboutToShow)
{
    if (submenuAboutToShow.id() != SUBMENU_EDIT)
        return true;
    if (!editControl->hasSelectedText()) {
        submenuAboutToShow.disableItem(CMD_COPY);
        submenuAboutToShow.disableItem(CMD_CUT);
    }
    if (!editControl->clipboardHasTextFormat())
        submenuAboutToShow.disableItem(CMD_PASTE);
    if (!editControl->isUndoable())
        submenuAboutToShow.disableItem(CMD_UNDO);
    // Clear all depends on the line count, not on a selection.
    if (editControl->numberOfLines() == 0)
        submenuAboutToShow.disableItem(CMD_CLEAR_ALL);
    return true;
}
