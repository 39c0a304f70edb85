#pragma once
// The entry fields of the parameter dialogs: each starts with the caller's
// text wholly selected, and OK copies the texts back to the caller.

#include "platform/IString.h"

#include <initializer_list>

class IEntryField;

struct FieldText {
    IEntryField* field;
    IString* text;
};

void showFieldTexts(std::initializer_list<FieldText> fields);
void copyFieldTexts(std::initializer_list<FieldText> fields);
