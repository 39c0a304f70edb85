/*
 * Flattens the main menu tree into a list and matches key presses against the main accelerator
 * table. The results point into the resources themselves, so they hold only as long as those stay
 * in place. A menu or table that is not found gives an empty list or false.
 */
#include "tests/resources/table_lookups.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

// Goes depth first: an item comes before its own submenu's items, and those before its next
// sibling. An item without children ends the recursion.
void collect(const std::vector<MenuItemTemplate>& items, std::vector<const MenuItemTemplate*>& out)
{
    for (const MenuItemTemplate& item : items) {
        out.push_back(&item);
        collect(item.items, out);
    }
}

bool matches(const AcceleratorEntry& entry, const KeyPress& press)
{
    // Modifiers must be equal, so a press with one more modifier than the entry does not match.
    if (entry.kind != press.kind || entry.modifiers != press.modifiers)
        return false;
    // Only the field that belongs to the kind is compared; the other one is a filler, such as
    // VirtualKey::none in a character press.
    return entry.kind == AcceleratorKind::character ? entry.character == press.character : entry.key == press.key;
}

}  // namespace

std::vector<const MenuItemTemplate*> mainMenuItems()
{
    std::vector<const MenuItemTemplate*> items;
    if (const MenuTemplate* menu = findMenuResource(WND_MAIN))
        collect(menu->items, items);
    return items;
}

KeyPress characterPress(char character, unsigned modifiers)
{
    return {AcceleratorKind::character, character, VirtualKey::none, modifiers};
}

KeyPress virtualKeyPress(VirtualKey key, unsigned modifiers)
{
    return {AcceleratorKind::virtualKey, '\0', key, modifiers};
}

KeyPress pressOf(const AcceleratorEntry& entry) { return {entry.kind, entry.character, entry.key, entry.modifiers}; }

std::vector<const AcceleratorEntry*> acceleratorsMatching(const KeyPress& press)
{
    std::vector<const AcceleratorEntry*> found;
    if (const AcceleratorTable* table = findAcceleratorResource(ACCEL_MAIN)) {
        for (const AcceleratorEntry& entry : table->entries) {
            if (matches(entry, press))
                found.push_back(&entry);
        }
    }
    return found;
}

bool producedByKey(std::uint16_t id)
{
    const AcceleratorTable* table = findAcceleratorResource(ACCEL_MAIN);
    return table && std::any_of(table->entries.begin(), table->entries.end(), [id](const AcceleratorEntry& entry) {
               return entry.id == id;
           });
}
