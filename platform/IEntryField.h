#pragma once

#include "platform/IRange.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// The one-line entry field with this id in a loaded dialog. A missing id
// throws IResourceException.
class IEntryField : public IWindow {
public:
    IEntryField(unsigned long id, IWindow* dialog);

    IEntryField& setText(const IString& text);
    IString text() const;
    // Selects the characters lowerBound to upperBound, both included;
    // IRange(0, endOfText) selects the whole text.
    IEntryField& selectRange(const IRange& range = IRange(0, endOfText));
};
