/*
 * Holds the program's texts in one table and lends it out by reference. An id can stand in it
 * twice: plain for a short text such as a title, and through longText for a sentence that
 * describes it. CMD_CUT has both, while CMD_UNDO has just the long one and WND_COLOR_SETUP just
 * the short one, so a lookup must cope with an id that lacks one form.
 */
#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

namespace {

// Shifts an id so that the short and the long text of one command keep distinct keys in the same
// table. The sum is taken in 32 bits, the width of StringEntry::id, so a high id such as SC_CLOSE,
// 0x8004, is not cut to 16 bits.
constexpr std::uint32_t longText(std::uint32_t id) { return LONG_TEXT_OFFSET + id; }

}  // namespace

const std::vector<StringEntry>& stringTable()
{
    // Built on the first call, and once even if several threads make it together. The reference
    // returned stays good until static objects are destroyed at exit.
    static const std::vector<StringEntry> table{
        {WND_TOOLBAR, "Toolbar"},
        {CMD_CUT, "Cut"},
        {CMD_COPY, "Copy"},
        {CMD_PASTE, "Paste"},
        {CMD_CALCULATE, "Calculate"},
        {CMD_FIND_ZERO, "Find zero"},
        {CMD_INTEGRATION, "Integrate"},
        {CMD_SOLVE_ODE, "Solve ODE"},
        {CMD_STATISTIC, "Statistics"},
        {WND_COLOR_SETUP, "Color setup"},
        {STR_DEFAULT_INFO, "Enter expression/data to perform action on"},
        {STR_HELP_TITLE, "Tolvanix - Help Window"},
        {longText(WND_TOOLBAR), "Change toolbar location by using menu options"},
        {longText(SUBMENU_FILE), "Close and Load operations"},
        {longText(SUBMENU_EDIT), "Editing operation in window"},
        {longText(SUBMENU_OPERATIONS), "Operations on expression where text cursor is located"},
        {longText(SUBMENU_HELP), "Some elementary information about program"},
        {longText(CMD_CUT), "Removes the marked text and places it in the clipboard."},
        {longText(CMD_COPY), "Copies the marked text into the clipboard."},
        {longText(CMD_PASTE), "Pastes the text from the clipboard at the cursor position."},
        {longText(CMD_CALCULATE), "Calculates an expression containing no unknowns"},
        {longText(CMD_FIND_ZERO), "Finding root of an expression containing the variable X"},
        {longText(CMD_INTEGRATION), "Integration of an expression containing the variable X"},
        {longText(CMD_CLEAR_ALL), "Removes all text entered in edit window"},
        {longText(CMD_UNDO), "Undo some text editing commands"},
        {longText(CMD_LOAD_LAST_SESSION), "Load text from last session"},
        {longText(CMD_PASTE_LAST_VALUE), "The result from the last Calculate command gets entered at text cursor"},
        {longText(CMD_SET_FONT), "Changes font in edit window"},
        {longText(CMD_SET_COLOR), "Changes colors in edit window"},
        {longText(CMD_USE_DEGREES), "Trigonometric function uses 360 degree system"},
        {longText(CMD_USE_RADIANS), "Trigonometric function uses radians"},
        {longText(STR_DEFAULT_INFO), "Enter expression/data to perform action on"},
        {longText(CMD_SOLVE_ODE), "Solves one or more ordinary differential equations containing the variables X and "
                                  "Yi  (i= 1..n)"},
        {longText(CMD_STATISTIC), "Calculates some statistics out of comma separated data"},
        {longText(SC_CLOSE), "Close program"},
    };
    return table;
}
