#pragma once
// The keys of an accelerator table for a window: while the focus is in the
// window or one of its children, a key press that matches an entry becomes
// the entry's command (or system command) for the window, and goes nowhere
// else. Destroying the object stops it.

#include "platform/IResourceId.h"

#include <memory>

struct AcceleratorTable;
class AcceleratorFilter;
class IWindow;

class IAccelerator {
public:
    IAccelerator(const IResourceId& tableId, IWindow* window);
    IAccelerator(const AcceleratorTable& table, IWindow* window);
    IAccelerator(const IAccelerator&) = delete;
    IAccelerator& operator=(const IAccelerator&) = delete;
    ~IAccelerator();

private:
    std::unique_ptr<AcceleratorFilter> filter_;
};
