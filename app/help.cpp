/*
 * Sets up the help window with its library, title and event handler. createHelp has to run before
 * showGeneralHelp, which works through the helpWindow it sets.
 */
#include "app/CalcHelpHandler.h"
#include "app/CalcWindow.h"
#include "resources/ResourceIds.h"

IBase::Boolean CalcWindow::createHelp()
{
    helpWindow = new IHelpWindow(HELP_TABLE_MAIN, this);
    helpWindow->addLibraries("TX.HLP");
    helpWindow->setTitle(STR_HELP_TITLE);
    helpHandler = new CalcHelpHandler();
    helpHandler->handleEventsFor(this);
    return true;
}

IBase::Boolean CalcWindow::showGeneralHelp()
{
    helpWindow->show(IHelpWindow::general);
    return true;
}
