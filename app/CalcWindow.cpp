/*
 * Builds the main window and takes it down again. The constructor attaches the command handler,
 * restores the saved settings or prepares a first start, then fills the tool bar, sets up the help
 * and shows the frame. Focus given to the frame is passed on to the edit window.
 */
#include "app/CalcWindow.h"
#include "app/CalcHelpHandler.h"
#include "app/readable_file.h"
#include "app/settings_profile.h"
#include "platform/IColor.h"
#include "resources/ResourceIds.h"

// Members are constructed in the order the header declares them, not in the order of this list. So
// flyOverHelp gets the address of an infoArea that does not exist yet.
CalcWindow::CalcWindow(const char* title, unsigned long id)
    : IFrameWindow(title, id, IFrameWindow::defaultStyle()),
      menuBar(id, this),
      toolBar(WND_TOOLBAR, this, IToolBar::aboveClient, false, IToolBar::defaultStyle()),
      flyText(WND_FLYTEXT, &toolBar),
      flyOverHelp(&flyText, &infoArea, 0, 0),
      cutButton(CMD_CUT, &toolBar, &toolBar),
      copyButton(CMD_COPY, &toolBar, &toolBar),
      pasteButton(CMD_PASTE, &toolBar, &toolBar),
      calculateButton(CMD_CALCULATE, &toolBar, &toolBar),
      integrateButton(CMD_INTEGRATION, &toolBar, &toolBar),
      solveOdeButton(CMD_SOLVE_ODE, &toolBar, &toolBar),
      findZeroButton(CMD_FIND_ZERO, &toolBar, &toolBar),
      statisticsButton(CMD_STATISTIC, &toolBar, &toolBar),
      helpWindow(nullptr),
      lastResult(0.0),
      editControl(FID_CLIENT, this, this, IRectangle(),
                  IMultiLineEdit::verticalScroll | IMultiLineEdit::horizontalScroll),
      commandHandler(this, &menuBar),
      infoArea(this, 0),
      editMenuHandler(nullptr),
      helpHandler(nullptr),
      accelerator(ACCEL_MAIN, this)
{
    setIcon(ICON_MAIN);
    commandHandler.handleEventsFor(this);

    if (isReadableFile(profileName))
        loadSettings();
    else
        prepareFirstStart();

    infoArea.setStringTableOffset(LONG_TEXT_OFFSET);
    editMenuHandler = new EditMenuHandler(&editControl);
    editMenuHandler->handleEventsFor(&editControl);
    toolBar.setFloatingTitle("Toolbar");
    addToolBarButtons();
    setUpFlyOverHelp();
    // The buttons are created with the tool bar as their owner, so the handler is attached there
    // as well as to the frame.
    commandHandler.handleEventsFor(&toolBar);
    createHelp();

    setFocus();
    setClient(&editControl);
    show();
    editControl.setCursorLinePosition(0);
}

CalcWindow::~CalcWindow()
{
    // Destroying a button under the mouse moves the mouse onto its neighbour,
    // and the information line that would show its text is already gone by then.
    flyOverHelp.stopHandlingEventsFor(&toolBar);
    // These three are plain pointers that start as null, and deleting null does nothing. The
    // members go after this body, solveOdeRuns first, so the edit window still exists while the
    // last runs end.
    delete helpHandler;
    delete helpWindow;
    delete editMenuHandler;
}

void CalcWindow::prepareFirstStart()
{
    editControl.setColor(IMultiLineEdit::background, IColor::white);
    // Posted rather than called, so that the About box opens from the message loop, after the
    // constructor has shown the window.
    postEvent(IEvent::command, CMD_ABOUT, 0);
}

void CalcWindow::addToolBarButtons()
{
    // True marks the first button of a group: three for editing, then five for calculations.
    toolBar.addAsLast(&cutButton, true);
    toolBar.addAsLast(&copyButton);
    toolBar.addAsLast(&pasteButton);
    toolBar.addAsLast(&calculateButton, true);
    toolBar.addAsLast(&integrateButton);
    toolBar.addAsLast(&findZeroButton);
    toolBar.addAsLast(&solveOdeButton);
    toolBar.addAsLast(&statisticsButton);
}

void CalcWindow::setUpFlyOverHelp()
{
    flyOverHelp.setLongStringTableOffset(LONG_TEXT_OFFSET);
    flyOverHelp.setDefaultText(STR_DEFAULT_INFO);
    flyOverHelp.handleEventsFor(&toolBar);
}

IWindow& CalcWindow::setFocus() { return focusEditWindow(); }

CalcWindow& CalcWindow::focusEditWindow()
{
    // Calling the window's own setFocus here would recurse, as it leads back to this method.
    editControl.setFocus();
    return *this;
}
