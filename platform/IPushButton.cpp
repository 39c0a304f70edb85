#include "platform/IPushButton.h"
#include "platform/ControlLookup.h"

#include <QPushButton>

IPushButton::IPushButton(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QPushButton>(dialog, id), id, dialog, dialog, false);
}
