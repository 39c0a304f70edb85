/*
 * Builds a pixmap from stored XPM lines; an entry without lines gives the same null pixmap as an
 * unknown id.
 */
#include "platform/PixmapLoader.h"
#include "platform/ResourceStore.h"

QPixmap pixmapResource(unsigned long id)
{
    const PixmapResource* resource = findPixmapResource(std::uint32_t(id));
    return resource && resource->xpm ? QPixmap(resource->xpm) : QPixmap();
}
