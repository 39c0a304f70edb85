#pragma once
// Turns each command of the menu, the keys and the tool bar into one
// operation of the main window, and asks for confirmation before the main
// window closes.

#include "platform/ICommandHandler.h"

class CalcWindow;
class IMenuBar;

class CalcCommandHandler : public ICommandHandler {
public:
    CalcCommandHandler(CalcWindow* window, IMenuBar* windowMenuBar);
    ~CalcCommandHandler() override;

protected:
    Boolean command(ICommandEvent& event) override;
    // Answers only the close command: Cancel in the confirmation keeps the program running.
    Boolean systemCommand(ICommandEvent& event) override;

private:
    void openAboutBox();
    void placeToolBar(unsigned long itemId);
    void useAngleUnit(unsigned long itemId);

    CalcWindow* mainWindow;
    IMenuBar* menuBar;
};
