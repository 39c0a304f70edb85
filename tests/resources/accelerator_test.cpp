#include "tests/resources/table_lookups.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool isMenuItem(std::uint16_t id)
{
    for (const MenuItemTemplate* item : mainMenuItems()) {
        if (item->kind != MenuItemKind::separator && item->id == id)
            return true;
    }
    return false;
}

struct PressCase {
    const char* name;
    KeyPress press;
    int id;  // 0: no entry
    bool systemCommand;
};

}  // namespace

TEST(MainAccelerators, FortyEntriesAndNoTwoMatchOneKeyPress)
{
    const AcceleratorTable* table = findAcceleratorResource(ACCEL_MAIN);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries.size(), 40u);
    for (const AcceleratorEntry& entry : table->entries)
        EXPECT_EQ(acceleratorsMatching(pressOf(entry)).size(), 1u) << "id " << entry.id;
}

TEST(MainAccelerators, KeyPressesProduceTheirCommands)
{
    const PressCase cases[] = {
        {"Ctrl+c", characterPress('c', modifierCtrl), CMD_INSERT_COS, false},
        {"Ctrl+C", characterPress('C', modifierCtrl), CMD_INSERT_COS_UPPER, false},
        {"Alt+c", characterPress('c', modifierAlt), CMD_INSERT_ARCCOS, false},
        {"Alt+T", characterPress('T', modifierAlt), CMD_INSERT_ARCTAN_UPPER, false},
        {"Ctrl+z", characterPress('z', modifierCtrl), CMD_FIND_ZERO, false},
        {"Ctrl+Z", characterPress('Z', modifierCtrl), CMD_FIND_ZERO, false},
        {"Ctrl+I", characterPress('I', modifierCtrl), CMD_INTEGRATION, false},
        {"Ctrl+O", characterPress('O', modifierCtrl), CMD_SOLVE_ODE, false},
        {"Ctrl+p", characterPress('p', modifierCtrl), CMD_INSERT_POWER, false},
        {"Ctrl+P", characterPress('P', modifierCtrl), CMD_INSERT_POWER, false},
        {"F3", virtualKeyPress(VirtualKey::f3, modifierNone), SC_CLOSE, true},
        {"Shift+Insert", virtualKeyPress(VirtualKey::insert, modifierShift), CMD_PASTE, false},
        {"Ctrl+Insert", virtualKeyPress(VirtualKey::insert, modifierCtrl), CMD_COPY, false},
        {"Ctrl+Right", virtualKeyPress(VirtualKey::right, modifierCtrl), CMD_CALCULATE, false},
        {"Ctrl+Left", virtualKeyPress(VirtualKey::left, modifierCtrl), CMD_STATISTIC, false},
        {"Ctrl+Up", virtualKeyPress(VirtualKey::up, modifierCtrl), CMD_PASTE_LAST_VALUE, false},
        {"Ctrl+x", characterPress('x', modifierCtrl), 0, false},
        {"Ctrl+F3", virtualKeyPress(VirtualKey::f3, modifierCtrl), 0, false},
        {"Right", virtualKeyPress(VirtualKey::right, modifierNone), 0, false},
        {"Alt+z", characterPress('z', modifierAlt), 0, false},
    };
    for (const PressCase& c : cases) {
        const auto entries = acceleratorsMatching(c.press);
        if (c.id == 0) {
            EXPECT_TRUE(entries.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0]->id, c.id) << c.name;
        EXPECT_EQ(entries[0]->systemCommand, c.systemCommand) << c.name;
    }
}

TEST(MainAccelerators, CharacterEntriesAreLettersWithCtrlOrAltAndOnlyF3IsASystemCommand)
{
    const AcceleratorTable* table = findAcceleratorResource(ACCEL_MAIN);
    ASSERT_NE(table, nullptr);
    int systemCommands = 0;
    for (const AcceleratorEntry& entry : table->entries) {
        if (entry.kind == AcceleratorKind::character) {
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(entry.character))) << entry.id;
            EXPECT_TRUE(entry.modifiers == modifierCtrl || entry.modifiers == modifierAlt) << entry.id;
        } else {
            EXPECT_NE(entry.key, VirtualKey::none) << entry.id;
        }
        systemCommands += entry.systemCommand;
    }
    EXPECT_EQ(systemCommands, 1);
}

TEST(MainAccelerators, KeyOnlyCommandsAreTheTwentyThreeInsertionsWithoutStrings)
{
    const AcceleratorTable* table = findAcceleratorResource(ACCEL_MAIN);
    ASSERT_NE(table, nullptr);
    std::set<std::uint16_t> keyOnly;
    for (const AcceleratorEntry& entry : table->entries) {
        if (isMenuItem(entry.id))
            continue;
        keyOnly.insert(entry.id);
        EXPECT_EQ(findStringResource(entry.id), nullptr) << entry.id;
        EXPECT_EQ(findStringResource(LONG_TEXT_OFFSET + entry.id), nullptr) << entry.id;
    }
    EXPECT_EQ(keyOnly.size(), 23u);
}
