#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

int desktopHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().bottom() + 1 : 0;
}
