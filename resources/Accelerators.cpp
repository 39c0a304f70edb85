#include "resources/Tables.h"
#include "resources/ResourceIds.h"

const std::vector<AcceleratorTable>& acceleratorTables()
{
    static const std::vector<AcceleratorTable> table{};
    return table;
}
