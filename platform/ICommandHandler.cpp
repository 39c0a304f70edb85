/*
 * Sorts command and system-command events to their two virtual methods and declines other types.
 */
#include "platform/ICommandHandler.h"

IBase::Boolean ICommandHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.type() != IEvent::command && event.type() != IEvent::systemCommand)
        return false;
    ICommandEvent commandEvent(event);
    const Boolean handled = event.type() == IEvent::command ? command(commandEvent) : systemCommand(commandEvent);
    // The method worked on a copy of the event, so its result has to be carried back.
    event.setResult(commandEvent.result());
    return handled;
}

IBase::Boolean ICommandHandler::command(ICommandEvent&) { return false; }

IBase::Boolean ICommandHandler::systemCommand(ICommandEvent&) { return false; }
