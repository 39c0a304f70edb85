#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

const std::vector<HelpTable>& helpTables()
{
    static const std::vector<HelpTable> table{
        {HELP_TABLE_MAIN, {{WND_MAIN, HELP_SUBTABLE_MAIN, 100}}},
    };
    return table;
}

const std::vector<HelpSubtable>& helpSubtables()
{
    // HELP_SUBTABLE_MAIN has to match the id named in helpTables(), or the main window's entry
    // leads to no subtable.
    static const std::vector<HelpSubtable> table{
        {HELP_SUBTABLE_MAIN,
         {
             {CMD_CALCULATE, 100},
             {CMD_FIND_ZERO, 102},
             {CMD_INTEGRATION, 110},
             {CMD_SOLVE_ODE, 111},
             {SUBMENU_EDIT, 112},
             {CMD_CUT, 113},
             {CMD_COPY, 114},
             {CMD_PASTE, 115},
             {CMD_UNDO, 116},
             {CMD_LOAD_LAST_SESSION, 199},
         }},
    };
    return table;
}
