/*
 * Sets the title before show, which returns only once the box is closed.
 */
#include "platform/DesktopMessage.h"
#include "platform/IMessageBox.h"
#include "platform/IWindow.h"

void showDesktopMessage(const char* title, const char* text)
{
    IMessageBox box(IWindow::desktopWindow());
    box.setTitle(title);
    box.show(text);
}
