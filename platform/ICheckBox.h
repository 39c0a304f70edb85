#pragma once

#include "platform/IWindow.h"

// The check box with this id in a loaded dialog. A missing id throws IResourceException.
class ICheckBox : public IWindow {
public:
    ICheckBox(unsigned long id, IWindow* dialog);

    ICheckBox& select(Boolean checked = true);
    Boolean isSelected() const;  // 1 checked, 0 not
};
