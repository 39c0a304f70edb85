/*
 * Opens the color window on the edit control; the window is set to delete itself.
 */
#include "app/CalcWindow.h"
#include "app/ColorSetupWindow.h"

IBase::Boolean CalcWindow::openColorSetup()
{
    (new ColorSetupWindow(this, &editControl))->setAutoDeleteObject();
    return true;
}
