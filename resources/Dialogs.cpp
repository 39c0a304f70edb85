#include "resources/Tables.h"
#include "resources/ResourceIds.h"

const std::vector<DialogTemplate>& dialogTemplates()
{
    static const std::vector<DialogTemplate> table{};
    return table;
}
