#include "tests/resources/table_lookups.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

bool isSeparator(const MenuItemTemplate* item) { return item->kind == MenuItemKind::separator; }

// The text behind the tab, without the blanks that follow the tab.
std::optional<std::string> keyHint(const MenuItemTemplate* item)
{
    const std::string text = item->text;
    const auto tab = text.find('\t');
    if (tab == std::string::npos)
        return std::nullopt;
    const auto start = text.find_first_not_of(' ', tab + 1);
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::optional<KeyPress> pressOfHint(std::string_view hint)
{
    static const std::map<std::string_view, unsigned> modifiers{
        {"Ctrl", modifierCtrl}, {"Shift", modifierShift}, {"Alt", modifierAlt}};
    static const std::map<std::string_view, VirtualKey> keys{
        {"F3", VirtualKey::f3},          {"F4", VirtualKey::f4},      {"F9", VirtualKey::f9},
        {"Bksp", VirtualKey::backspace}, {"Del", VirtualKey::del},    {"Insert", VirtualKey::insert},
        {"Instert", VirtualKey::insert}, {"UpArrow", VirtualKey::up}, {"RArrow", VirtualKey::right},
        {"LArrow", VirtualKey::left},
    };
    unsigned held = modifierNone;
    for (auto plus = hint.find('+'); plus != std::string_view::npos; plus = hint.find('+')) {
        const auto modifier = modifiers.find(hint.substr(0, plus));
        if (modifier == modifiers.end())
            return std::nullopt;
        held |= modifier->second;
        hint.remove_prefix(plus + 1);
    }
    if (hint.size() == 1)
        return characterPress(hint[0], held);
    const auto key = keys.find(hint);
    if (key == keys.end())
        return std::nullopt;
    return virtualKeyPress(key->second, held);
}

}  // namespace

TEST(MainMenu, BarHoldsOnlySubmenusOfCommandsWithUniqueIds)
{
    const MenuTemplate* menu = findMenuResource(WND_MAIN);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 5u);
    for (const MenuItemTemplate& submenu : menu->items) {
        EXPECT_EQ(submenu.kind, MenuItemKind::submenu) << submenu.text;
        for (const MenuItemTemplate& item : submenu.items)
            EXPECT_NE(item.kind, MenuItemKind::submenu) << item.text;
    }

    std::set<std::uint16_t> ids;
    for (const MenuItemTemplate* item : mainMenuItems()) {
        if (!isSeparator(item)) {
            EXPECT_TRUE(ids.insert(item->id).second) << "id used twice: " << item->id;
        }
    }
}

TEST(MainMenu, TextsHaveAtMostOneMnemonicAndABlankOnEachSideOfTheTab)
{
    for (const MenuItemTemplate* item : mainMenuItems()) {
        const std::string text = item->text;
        if (isSeparator(item)) {
            EXPECT_EQ(text, "");
            continue;
        }
        const auto tilde = text.find('~');
        if (tilde != std::string::npos) {
            EXPECT_EQ(text.find('~', tilde + 1), std::string::npos) << text;
            ASSERT_LT(tilde + 1, text.size()) << text;
            EXPECT_EQ(std::string(" \t").find(text[tilde + 1]), std::string::npos) << text;
        }
        const auto tab = text.find('\t');
        if (tab != std::string::npos) {
            EXPECT_EQ(text.find('\t', tab + 1), std::string::npos) << text;
            ASSERT_GT(tab, 0u) << text;
            EXPECT_EQ(text[tab - 1], ' ') << text;
            EXPECT_EQ(text.substr(tab + 1, 1), " ") << text;
        }
    }
}

TEST(MainMenu, AKeyHintNamesTheKeyThatProducesTheItem)
{
    int hints = 0;
    for (const MenuItemTemplate* item : mainMenuItems()) {
        const auto hint = keyHint(item);
        if (!hint)
            continue;
        ++hints;
        const auto press = pressOfHint(*hint);
        ASSERT_TRUE(press) << "hint names no key: " << item->text;
        const auto entries = acceleratorsMatching(*press);
        ASSERT_EQ(entries.size(), 1u) << item->text;
        EXPECT_EQ(entries[0]->id, item->id) << item->text;
        EXPECT_EQ(entries[0]->systemCommand, item->kind == MenuItemKind::systemCommand) << item->text;
    }
    EXPECT_EQ(hints, 13);
}

TEST(MainMenu, ItemsWithoutAHintHaveNoKey)
{
    for (const MenuItemTemplate* item : mainMenuItems()) {
        if (item->kind != MenuItemKind::submenu && !isSeparator(item) && !keyHint(item)) {
            EXPECT_FALSE(producedByKey(item->id)) << item->text;
        }
    }
}
