#pragma once

#include "platform/IResourceException.h"

// The resource that a lookup found; throws IResourceException when it found none.
template <typename Resource>
const Resource& requireResource(const Resource* resource, const char* kind, unsigned long id)
{
    if (!resource)
        throw IResourceException(IString(kind) + " " + IString(id) + " not found");
    return *resource;
}
