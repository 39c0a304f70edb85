#pragma once
// The layer's exception family. An exception carries its message as text 0.

#include "platform/IString.h"

class IException {
public:
    explicit IException(const IString& text) : text_(text) {}
    virtual ~IException() = default;

    const char* text(unsigned long index = 0) const { return index == 0 ? text_.c_str() : ""; }

private:
    IString text_;
};
