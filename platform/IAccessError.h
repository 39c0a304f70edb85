#pragma once

#include "platform/IException.h"

// A file or profile that cannot be opened, read or written.
class IAccessError : public IException {
public:
    using IException::IException;
};
