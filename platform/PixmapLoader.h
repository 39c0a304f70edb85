#pragma once

#include <QPixmap>

// The bitmap or icon resource with this id; a null pixmap when there is none.
QPixmap pixmapResource(unsigned long id);
