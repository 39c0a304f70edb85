#pragma once
// What the parameter dialogs share: their entry fields start with the
// caller's texts wholly selected, OK copies the texts back and ends the
// dialog with 1, Cancel ends it with 2 and writes nothing.

#include "platform/IBase.h"
#include "platform/IString.h"
#include "platform/SystemIds.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class ICommandEvent;
class IEntryField;
class IFrameWindow;
class IWindow;

inline constexpr unsigned long dialogCancelled = PB_CANCEL;

// The entry fields of a loaded dialog, each with the caller's text it shows
// and, after OK, holds what was entered.
class DialogFields {
public:
    struct Field {
        unsigned long id;
        IString* text;
    };

    DialogFields(IWindow& dialog, std::initializer_list<Field> fields);
    ~DialogFields();

    IEntryField& first() const;
    void copyTexts() const;

private:
    struct Entry {
        std::unique_ptr<IEntryField> field;
        IString* text;
    };

    std::vector<Entry> entries;
};

// The dialog's answer to a command event; writeBack runs for OK before the dialog ends.
IBase::Boolean answerOkOrCancel(IFrameWindow& dialog, const ICommandEvent& event,
                                const std::function<void()>& writeBack);
