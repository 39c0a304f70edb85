#include "resources/Tables.h"
#include "resources/ResourceIds.h"

const std::vector<MenuTemplate>& menuTables()
{
    static const std::vector<MenuTemplate> table{};
    return table;
}
