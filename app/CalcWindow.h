#pragma once
// The main window: the engine and the frame in one object, with the menu bar,
// the tool bar and its fly-over help, the edit window as client, the
// information line and the keys.

#include "app/CalcCommandHandler.h"
#include "app/EditMenuHandler.h"
#include "app/SolveOdeRuns.h"
#include "commands/CommandContext.h"
#include "engine/CalcEngine.h"
#include "platform/IAccelerator.h"
#include "platform/IFlyOverHelpHandler.h"
#include "platform/IFlyText.h"
#include "platform/IFont.h"
#include "platform/IFrameWindow.h"
#include "platform/IHelpWindow.h"
#include "platform/IInfoArea.h"
#include "platform/IMenuBar.h"
#include "platform/IMultiLineEdit.h"
#include "platform/IToolBar.h"
#include "platform/IToolBarButton.h"

#include <cstdint>
#include <memory>

class CalcHelpHandler;
class ILineAnchor;

class CalcWindow : public CalcEngine, public IFrameWindow {
public:
    // The id is the frame's window id and the id of its menu bar.
    CalcWindow(const char* title, unsigned long id);
    ~CalcWindow() override;

    // Focusing the main window focuses the edit window.
    IWindow& setFocus() override;
    CalcWindow& focusEditWindow();

    virtual Boolean copyText();
    virtual Boolean cutText();
    virtual Boolean pasteText();
    virtual Boolean clearAll();
    virtual Boolean undoEdit();
    virtual Boolean pasteLastValue();
    virtual Boolean calculateCommand();
    virtual Boolean statisticCommand();
    virtual Boolean integrationCommand();
    virtual Boolean findZeroCommand();
    virtual Boolean saveLastSession();
    virtual Boolean loadLastSession();
    virtual Boolean saveSettings();
    virtual Boolean chooseFont();
    virtual Boolean openColorSetup();
    virtual Boolean loadSettings();
    virtual Boolean showGeneralHelp();
    virtual Boolean insertFunctionText(unsigned long commandId);
    virtual Boolean setToolBarLocation(IToolBar::Location location);
    virtual Boolean createHelp();

    void uncheckToolBarLocations();
    // Saves the last session at a confirmed close. False when it cannot be
    // saved and the user, told why, keeps the program running.
    Boolean saveLastSessionBeforeClose();
    // The body of a Solve ODE thread, on the block at the command's cursor line.
    void solveOdeCommand(std::unique_ptr<ILineAnchor> commandLine);
    // Starts Solve ODE on a thread of its own and returns at once.
    void startSolveOde();
    // Asks the running Solve ODE commands to stop and write nothing.
    void stopSolveOde();
    Boolean isSolvingOde() const;
    void reportMissingExpression();
    // Selects the error place in the line after the message box is closed.
    void reportExpressionError(unsigned long lineNumber, int resultCode);

private:
    void prepareFirstStart();
    void addToolBarButtons();
    void setUpFlyOverHelp();
    CommandContext commandContext();
    // False with failure empty when there is no text: an earlier file then stays.
    bool writeLastSession(IString& failure);

    IMenuBar menuBar;
    IToolBar toolBar;
    IFlyText flyText;
    IFlyOverHelpHandler flyOverHelp;
    IToolBarButton cutButton;
    IToolBarButton copyButton;
    IToolBarButton pasteButton;
    IToolBarButton calculateButton;
    IToolBarButton integrateButton;
    IToolBarButton solveOdeButton;
    IToolBarButton findZeroButton;
    IToolBarButton statisticsButton;
    IFont font;
    IHelpWindow* helpWindow;
    double lastResult;
    IMultiLineEdit editControl;
    CalcCommandHandler commandHandler;
    IInfoArea infoArea;
    EditMenuHandler* editMenuHandler;
    CalcHelpHandler* helpHandler;
    IAccelerator accelerator;
    // Last, so that the window waits for the runs before anything else goes.
    SolveOdeRuns solveOdeRuns;
};
