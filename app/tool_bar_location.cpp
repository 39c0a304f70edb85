/*
 * Places the tool bar where the caller asks and clears the check marks of its four location items.
 */
#include "app/CalcWindow.h"
#include "resources/ResourceIds.h"

IBase::Boolean CalcWindow::setToolBarLocation(IToolBar::Location location)
{
    toolBar.setLocation(location);
    return true;
}

void CalcWindow::uncheckToolBarLocations()
{
    for (unsigned long item : {CMD_TOOLBAR_ABOVE, CMD_TOOLBAR_BELOW, CMD_TOOLBAR_LEFT, CMD_TOOLBAR_RIGHT})
        menuBar.uncheckItem(item);
}
