#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

#include <utility>

namespace {

// Takes the items by value, so the braced list at the call becomes a vector here, which is then
// moved in without copying the entries again.
MenuItemTemplate submenu(std::uint16_t id, const char* text, std::vector<MenuItemTemplate> items)
{
    return {MenuItemKind::submenu, id, text, std::move(items)};
}

MenuItemTemplate command(std::uint16_t id, const char* text) { return {MenuItemKind::command, id, text, {}}; }

// Differs from command() only in the kind; it is used with SystemCommandId values such as
// SC_CLOSE, while command() gets CommandId values.
MenuItemTemplate systemCommand(std::uint16_t id, const char* text)
{
    return {MenuItemKind::systemCommand, id, text, {}};
}

// The id 0 belongs to no name in ResourceIds.h, so a search for a command never stops at a
// separator.
MenuItemTemplate separator() { return {MenuItemKind::separator, 0, "", {}}; }

}  // namespace

const std::vector<MenuTemplate>& menuTables()
{
    // In a text, "~" stands before one letter and "\t" parts the label from a key name. The key
    // name is mere text: changing it here binds no key, and a key changed elsewhere needs its
    // label changed here.
    static const std::vector<MenuTemplate> table{
        {WND_MAIN,
         {
             submenu(SUBMENU_FILE, "~File",
                     {
                         systemCommand(SC_CLOSE, "Close \t F3"),
                         command(CMD_LOAD_LAST_SESSION, "~Load Last Session \t F4"),
                     }),
             submenu(SUBMENU_EDIT, "~Edit",
                     {
                         command(CMD_UNDO, "Undo \t Alt+Bksp"),
                         separator(),
                         command(CMD_CUT, "Cu~t \t Shift+Del"),
                         command(CMD_COPY, "~Copy \t Ctrl+Insert"),
                         command(CMD_PASTE, "~Paste \t Shift+Instert"),
                         command(CMD_PASTE_LAST_VALUE, "P~aste last value \t Ctrl+UpArrow"),
                         command(CMD_CLEAR_ALL, "Clear ~All \t Ctrl+F9"),
                     }),
             submenu(SUBMENU_OPERATIONS, "~Operations",
                     {
                         command(CMD_CALCULATE, "Calculate \t Ctrl+RArrow"),
                         command(CMD_FIND_ZERO, "Find ~Zero \t Ctrl+z"),
                         command(CMD_INTEGRATION, "~Integration \t Ctrl+i"),
                         command(CMD_SOLVE_ODE, "Solve ~ODE \t Ctrl+o"),
                         command(CMD_STATISTIC, "~Statistic \t Ctrl+LArrow"),
                     }),
             submenu(SUBMENU_CONFIGURATION, "Co~nfiguration",
                     {
                         command(CMD_SET_COLOR, "Set ~Color..."),
                         command(CMD_SET_FONT, "Set ~Font..."),
                         separator(),
                         command(CMD_TOOLBAR_ABOVE, "Set Toolbar ~Above"),
                         command(CMD_TOOLBAR_BELOW, "Set Toolbar ~Below"),
                         command(CMD_TOOLBAR_LEFT, "Set Toolbar ~Left"),
                         command(CMD_TOOLBAR_RIGHT, "Set Toolbar ~Right"),
                         separator(),
                         command(CMD_USE_RADIANS, "Use rad~ians"),
                         command(CMD_USE_DEGREES, "Use ~degrees"),
                     }),
             submenu(SUBMENU_HELP, "~Help",
                     {
                         command(CMD_GENERAL_HELP, "~General help..."),
                         systemCommand(SC_HELPKEYS, "~Keys help..."),
                         systemCommand(SC_HELPINDEX, "Help ~index..."),
                         command(CMD_ABOUT, "~About..."),
                     }),
         }},
    };
    return table;
}
