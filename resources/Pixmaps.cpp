#include "resources/Tables.h"
#include "resources/ResourceIds.h"

const std::vector<PixmapResource>& pixmapTable()
{
    static const std::vector<PixmapResource> table{};
    return table;
}
