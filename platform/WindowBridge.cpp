/*
 * Passes on the window's answer for its own widget's events; true keeps Qt from delivering the
 * event.
 */
#include "platform/WindowBridge.h"
#include "platform/IWindow.h"

bool WindowBridge::eventFilter(QObject* watched, QEvent* event)
{
    return watched == window_.widget() && window_.filterQtEvent(*event);
}
