#pragma once
// Every dialog's OK and Cancel: a dialog ends with the id of the button
// pressed, PB_OK or PB_CANCEL, and Cancel writes nothing back.

#include "platform/IBase.h"
#include "resources/SystemIds.h"

#include <functional>

class ICommandEvent;
class IFrameWindow;

inline constexpr unsigned long dialogCancelled = PB_CANCEL;

// The dialog's answer to a command event; writeBack runs for OK before the dialog ends.
IBase::Boolean answerOkOrCancel(IFrameWindow& dialog, const ICommandEvent& event,
                                const std::function<void()>& writeBack);
