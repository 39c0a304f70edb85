/*
 * Both entry points switch on the id of an event: command() hands ordinary commands to the main
 * window or to a private helper, and systemCommand() runs the closing sequence. True ends the
 * handling of an event and false lets it go on, so for a close request true keeps the program
 * open. The handler stores plain pointers to the window and its menu bar and owns neither, so both
 * must outlive it. The helpers change a setting and its menu check mark together.
 */
#include "app/CalcCommandHandler.h"
#include "app/AboutDialog.h"
#include "app/CalcWindow.h"
#include "app/CloseDialog.h"
#include "platform/DialogButtons.h"
#include "platform/IMenuBar.h"
#include "resources/ResourceIds.h"

#include <memory>

// CalcWindow passes itself while it is still being built, so the pointers are only stored here and
// nothing is called through them.
CalcCommandHandler::CalcCommandHandler(CalcWindow* window, IMenuBar* windowMenuBar)
    : mainWindow(window), menuBar(windowMenuBar)
{
}

CalcCommandHandler::~CalcCommandHandler() = default;

// The results of the window's operations are dropped: a command counts as handled even when its
// operation returned false.
IBase::Boolean CalcCommandHandler::command(ICommandEvent& event)
{
    const unsigned long id = event.commandId();
    switch (id) {
    case CMD_CUT:
    case CMD_CUT_ALIAS:
        mainWindow->cutText();
        return true;
    case CMD_COPY:
    case CMD_COPY_ALIAS:
        mainWindow->copyText();
        return true;
    case CMD_PASTE:
    case CMD_PASTE_ALIAS:
        mainWindow->pasteText();
        return true;
    case CMD_CLEAR_ALL:
        mainWindow->clearAll();
        return true;
    case CMD_UNDO:
        mainWindow->undoEdit();
        return true;
    case CMD_PASTE_LAST_VALUE:
        mainWindow->pasteLastValue();
        return true;
    case CMD_LOAD_LAST_SESSION:
        mainWindow->loadLastSession();
        return true;
    case CMD_ABOUT:
        openAboutBox();
        return true;
    case CMD_LOAD_SETTINGS:
        mainWindow->loadSettings();
        return true;
    case CMD_SAVE_SETTINGS:
        mainWindow->saveSettings();
        return true;
    case CMD_SET_FONT:
        mainWindow->chooseFont();
        return true;
    case CMD_SET_COLOR:
        mainWindow->openColorSetup();
        return true;
    case CMD_GENERAL_HELP:
        mainWindow->showGeneralHelp();
        return true;
    case CMD_INSERT_COS_UPPER:
    case CMD_INSERT_COS:
    case CMD_INSERT_SIN_UPPER:
    case CMD_INSERT_SIN:
    case CMD_INSERT_TAN_UPPER:
    case CMD_INSERT_TAN:
    case CMD_INSERT_LN_UPPER:
    case CMD_INSERT_LN:
    case CMD_INSERT_LOG_UPPER:
    case CMD_INSERT_LOG:
    case CMD_INSERT_POWER:
    case CMD_INSERT_ARCCOS_UPPER:
    case CMD_INSERT_ARCCOS:
    case CMD_INSERT_ARCSIN_UPPER:
    case CMD_INSERT_ARCSIN:
    case CMD_INSERT_ARCTAN_UPPER:
    case CMD_INSERT_ARCTAN:
    case CMD_INSERT_SQRT_UPPER:
    case CMD_INSERT_SQRT:
    case CMD_INSERT_ERF:
    case CMD_INSERT_ERF_UPPER:
    case CMD_INSERT_FAC:
    case CMD_INSERT_FAC_UPPER:
        // One operation serves all the insert commands, so it needs the id to tell which text is
        // wanted.
        mainWindow->insertFunctionText(id);
        return true;
    case CMD_CALCULATE:
        mainWindow->calculateCommand();
        return true;
    case CMD_FIND_ZERO:
        mainWindow->findZeroCommand();
        return true;
    case CMD_INTEGRATION:
        mainWindow->integrationCommand();
        return true;
    case CMD_SOLVE_ODE:
        mainWindow->startSolveOde();
        return true;
    case CMD_STATISTIC:
        mainWindow->statisticCommand();
        return true;
    case CMD_TOOLBAR_ABOVE:
    case CMD_TOOLBAR_BELOW:
    case CMD_TOOLBAR_LEFT:
    case CMD_TOOLBAR_RIGHT:
        placeToolBar(id);
        return true;
    case CMD_USE_DEGREES:
    case CMD_USE_RADIANS:
        useAngleUnit(id);
        return true;
    default:
        return false;
    }
}

void CalcCommandHandler::openAboutBox()
{
    // The dialog is not modal and outlives this call. No pointer to it is kept, so it must be on
    // the heap and delete itself.
    auto* about = new AboutDialog(mainWindow);
    about->setAutoDeleteObject();
    about->setFocus();
    about->show();
}

void CalcCommandHandler::placeToolBar(unsigned long itemId)
{
    // Clearing comes first, since it would also take away the mark set below.
    mainWindow->uncheckToolBarLocations();
    // The four location ids must be consecutive and in the order of IToolBar::Location:
    // CMD_TOOLBAR_ABOVE gives 0, the id after it 1. loadToolBarLocation relies on the same order
    // in reverse.
    mainWindow->setToolBarLocation(IToolBar::Location(itemId - CMD_TOOLBAR_ABOVE));
    menuBar->checkItem(itemId);
}

void CalcCommandHandler::useAngleUnit(unsigned long itemId)
{
    // Only the two angle ids reach this method, so an id other than CMD_USE_DEGREES means radians.
    const bool degrees = itemId == CMD_USE_DEGREES;
    mainWindow->setDegreeMode(degrees ? 1 : 0);
    menuBar->checkItem(itemId);
    menuBar->uncheckItem(degrees ? CMD_USE_RADIANS : CMD_USE_DEGREES);
}

IBase::Boolean CalcCommandHandler::systemCommand(ICommandEvent& event)
{
    if (event.commandId() != SC_CLOSE)
        return false;
    const auto dialog = std::make_unique<CloseDialog>(mainWindow);
    dialog->showModally();
    if (dialog->result() == dialogCancelled)
        return true;
    // Settings are saved before the tool bar is moved below, or the profile would always record
    // the location above the client. They stay saved even if the next step keeps the program
    // running.
    mainWindow->saveSettings();
    if (!mainWindow->saveLastSessionBeforeClose())
        return true;
    // The stop request cannot be taken back, so it waits until nothing can cancel the close any
    // more. It does not wait for the runs; the window's destruction does.
    mainWindow->stopSolveOde();
    mainWindow->setToolBarLocation(IToolBar::aboveClient);
    return false;
}
