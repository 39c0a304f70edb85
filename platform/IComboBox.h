#pragma once
// A combination box: a field that shows the chosen entry and opens a list of
// entries. Its window is as large as the field with the opened list, as the
// minimum size sets it; the field sits at its top. When the user chooses an
// entry the box's handlers get a selection event with its id.

#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

class QComboBox;

class IComboBox : public IWindow {
public:
    enum Style : unsigned {
        noStyle = 0,
        visible = 1,
        readOnlyDropDownType = 2,  // without it the user may type into the field
    };
    static constexpr unsigned long notFound = ~0ul;

    // No tab stop until enableTabStop.
    IComboBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
              unsigned style = visible | readOnlyDropDownType);

    IComboBox& addAsLast(const IString& text);
    IComboBox& select(unsigned long index, Boolean select = true);
    // The index of the chosen entry, counted from 0; notFound when none is chosen.
    unsigned long selection() const;
    unsigned long count() const;

private:
    QComboBox* field() const;
};
