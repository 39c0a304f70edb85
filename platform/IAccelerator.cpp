/*
 * Connects an accelerator table to a window through an event filter that this object owns; a table
 * id is first resolved to its table.
 */
#include "platform/IAccelerator.h"
#include "platform/AcceleratorFilter.h"
#include "platform/ResourceLookup.h"
#include "platform/ResourceStore.h"

#include <QCoreApplication>

IAccelerator::IAccelerator(const IResourceId& tableId, IWindow* window)
    : IAccelerator(
        requireResource(findAcceleratorResource(std::uint32_t(tableId.id())), "Accelerator table", tableId.id()),
        window)
{
}

IAccelerator::IAccelerator(const AcceleratorTable& table, IWindow* window)
    : filter_(std::make_unique<AcceleratorFilter>(table, *window))
{
    // Installed on the application, so it sees events before the widgets do, whichever has the
    // focus.
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

IAccelerator::~IAccelerator() = default;
