#pragma once
// The entry fields of the parameter dialogs: each starts with the caller's
// text wholly selected, and OK copies the texts back to the caller.

#include "platform/IString.h"

#include <initializer_list>
#include <memory>
#include <vector>

class IEntryField;
class IWindow;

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
