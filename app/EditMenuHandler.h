#pragma once
// Greys out the Edit menu's items that cannot act, each time the Edit
// submenu is about to show; the menu gives them back when it hides.

#include "platform/IMenuHandler.h"

class IMultiLineEdit;

class EditMenuHandler : public IMenuHandler {
public:
    explicit EditMenuHandler(IMultiLineEdit* editWindow);
    ~EditMenuHandler() override;

protected:
    Boolean menuShowing(IMenuEvent& event, ISubmenu& submenuAboutToShow) override;

private:
    Boolean disableInapplicableItems(IMenuEvent& event, ISubmenu& submenuAboutToShow);

    IMultiLineEdit* editControl;
};
