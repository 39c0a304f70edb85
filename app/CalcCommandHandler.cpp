#include "app/CalcCommandHandler.h"
#include "app/CalcWindow.h"
#include "app/CloseDialog.h"
#include "platform/IMenuBar.h"
#include "resources/ResourceIds.h"

#include <memory>

namespace {

constexpr unsigned long cancelResult = 2;

}  // namespace

CalcCommandHandler::CalcCommandHandler(CalcWindow* window, IMenuBar* windowMenuBar)
    : mainWindow(window), menuBar(windowMenuBar)
{
}

CalcCommandHandler::~CalcCommandHandler() = default;

IBase::Boolean CalcCommandHandler::command(ICommandEvent& event)
{
    const unsigned long id = event.commandId();
    switch (id) {
    case CMD_CALCULATE:
        mainWindow->calculateCommand();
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

void CalcCommandHandler::placeToolBar(unsigned long itemId)
{
    mainWindow->uncheckToolBarLocations();
    mainWindow->setToolBarLocation(IToolBar::Location(itemId - CMD_TOOLBAR_ABOVE));
    menuBar->checkItem(itemId);
}

void CalcCommandHandler::useAngleUnit(unsigned long itemId)
{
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
    if (dialog->result() == cancelResult)
        return true;
    return false;
}
