#pragma once

// Common base of the layer's windows and handlers.
class IBase {
public:
    using Boolean = bool;
};
