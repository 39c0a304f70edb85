/*
 * Measures the desktop through the primary screen, whose virtual geometry covers its sibling
 * screens too.
 */
#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

int desktopHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().bottom() + 1 : 0;
}

IRectangle availableDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return IRectangle();
    const QRect available = screen->availableVirtualGeometry();
    // Left plus width gives the edge just past the area, whereas QRect::right() is one less.
    return IRectangle(available.left(), available.top(), available.left() + available.width(),
                      available.top() + available.height());
}
