#pragma once

#include "platform/IColor.h"

// A colour of the system's look.
class IGUIColor : public IColor {
public:
    enum SysColor { dialogBackground };

    explicit IGUIColor(SysColor color);
};
