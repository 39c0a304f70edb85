#pragma once

#include "platform/IException.h"

// A resource, or a control with a given id, that is not there.
class IResourceException : public IException {
public:
    using IException::IException;
};
