#pragma once
// What the parameter dialogs share: their entry fields start with the
// caller's texts wholly selected, OK copies the texts back and ends the
// dialog with 1, Cancel ends it with 2 and writes nothing.

#include "platform/IBase.h"
#include "platform/IString.h"
#include "platform/SystemIds.h"

#include <functional>
#include <initializer_list>

class ICommandEvent;
class IEntryField;
class IFrameWindow;

inline constexpr unsigned long dialogCancelled = PB_CANCEL;

struct FieldText {
    IEntryField* field;
    IString* text;
};

void showFieldTexts(std::initializer_list<FieldText> fields);
void copyFieldTexts(std::initializer_list<FieldText> fields);

// The dialog's answer to a command event; writeBack runs for OK before the dialog ends.
IBase::Boolean answerOkOrCancel(IFrameWindow& dialog, const ICommandEvent& event,
                                const std::function<void()>& writeBack);
