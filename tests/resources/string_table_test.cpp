/*
 * Checks the string table in both directions: from the menu items to their long texts, and from
 * the long texts back to an owner. A long text is stored under LONG_TEXT_OFFSET plus the id of
 * what it describes, so the tests add the offset to look one up and subtract it to find the owner.
 */
#include "tests/resources/table_lookups.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(StringTable, ThirtyFiveNonEmptyStringsWithUniqueIds)
{
    const auto& table = stringTable();
    EXPECT_EQ(table.size(), 35u);
    std::set<std::uint32_t> ids;
    for (const StringEntry& entry : table) {
        EXPECT_TRUE(ids.insert(entry.id).second) << "id used twice: " << entry.id;
        // Building a std::string makes this compare the characters, not two addresses.
        EXPECT_NE(std::string(entry.text), "") << entry.id;
    }
}

TEST(StringTable, DefaultTextHasALongFormOfTheSameWords)
{
    // Both pointers are checked first because EXPECT_STREQ takes two null pointers as equal, so
    // two missing strings would pass.
    ASSERT_NE(findStringResource(STR_DEFAULT_INFO), nullptr);
    ASSERT_NE(findStringResource(LONG_TEXT_OFFSET + STR_DEFAULT_INFO), nullptr);
    EXPECT_STREQ(findStringResource(STR_DEFAULT_INFO), findStringResource(LONG_TEXT_OFFSET + STR_DEFAULT_INFO));
}

TEST(StringTable, SolveOdeLongTextKeepsTheTwoBlanks)
{
    EXPECT_STREQ(findStringResource(LONG_TEXT_OFFSET + std::uint32_t{CMD_SOLVE_ODE}),
                 "Solves one or more ordinary differential equations containing the variables X and "
                 "Yi  (i= 1..n)");
}

TEST(StringTable, EveryMenuItemHasALongTextButTheNineWithout)
{
    const std::set<std::uint16_t> withoutLongText{SUBMENU_CONFIGURATION, CMD_ABOUT,        CMD_TOOLBAR_ABOVE,
                                                  CMD_TOOLBAR_BELOW,     CMD_TOOLBAR_LEFT, CMD_TOOLBAR_RIGHT,
                                                  CMD_GENERAL_HELP,      SC_HELPKEYS,      SC_HELPINDEX};
    for (const MenuItemTemplate* item : mainMenuItems()) {
        if (item->kind == MenuItemKind::separator)
            continue;
        // The check works both ways: an item in the set fails if it has a long text, just as
        // another item fails if it has none.
        const bool expected = withoutLongText.count(item->id) == 0;
        EXPECT_EQ(findStringResource(LONG_TEXT_OFFSET + item->id) != nullptr, expected) << item->text;
    }
}

TEST(StringTable, EveryLongTextBelongsToAMenuItemTheToolBarOrTheDefaultText)
{
    // The tool bar and the default text are put in by hand, and the menu walk below adds the other
    // owners.
    std::set<std::uint32_t> owners{WND_TOOLBAR, STR_DEFAULT_INFO};
    for (const MenuItemTemplate* item : mainMenuItems())
        owners.insert(item->id);
    for (const StringEntry& entry : stringTable()) {
        // Ids up to and including the offset are skipped, so the subtraction below cannot wrap
        // around.
        if (entry.id > LONG_TEXT_OFFSET) {
            EXPECT_EQ(owners.count(entry.id - LONG_TEXT_OFFSET), 1u) << entry.id << " " << entry.text;
        }
    }
}
