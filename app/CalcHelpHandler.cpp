/*
 * Answers the request for the keys help with a panel id, handed back as the event's result.
 */
#include "app/CalcHelpHandler.h"
#include "platform/IEvent.h"
#include "resources/ResourceIds.h"

CalcHelpHandler::CalcHelpHandler() = default;

CalcHelpHandler::~CalcHelpHandler() = default;

IBase::Boolean CalcHelpHandler::keysHelpPanel(IEvent& event)
{
    event.setResult(PANEL_KEYS_HELP);
    return true;
}
