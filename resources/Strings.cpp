#include "resources/Tables.h"
#include "resources/ResourceIds.h"

const std::vector<StringEntry>& stringTable()
{
    static const std::vector<StringEntry> table{};
    return table;
}
