#include "platform/ResourceStore.h"
#include "resources/HelpTableTypes.h"
#include "resources/ResourceTables.h"

#include <algorithm>

namespace {

template <typename Table>
auto findById(const Table& table, std::uint32_t id) -> decltype(&table.front())
{
    auto it = std::find_if(table.begin(), table.end(), [id](const auto& entry) { return entry.id == id; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

const MenuTemplate* findMenuResource(std::uint32_t id) { return findById(menuTables(), id); }

const AcceleratorTable* findAcceleratorResource(std::uint32_t id) { return findById(acceleratorTables(), id); }

const char* findStringResource(std::uint32_t id)
{
    const StringEntry* entry = findById(stringTable(), id);
    return entry ? entry->text : nullptr;
}

const DialogTemplate* findDialogResource(std::uint32_t id) { return findById(dialogTemplates(), id); }

const PixmapResource* findPixmapResource(std::uint32_t id) { return findById(pixmapTable(), id); }

const HelpTable* findHelpTableResource(std::uint32_t id) { return findById(helpTables(), id); }

const HelpSubtable* findHelpSubtableResource(std::uint32_t id) { return findById(helpSubtables(), id); }
