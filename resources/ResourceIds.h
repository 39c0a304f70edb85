/*
 * Names the numbers that mark menu entries and by which the resource tables are searched. The
 * enums are unscoped with a fixed integer type, so a value turns into a plain integer without a
 * cast. Equal numbers do no harm in different tables, but ids that share a table must differ,
 * because a search stops at the first match.
 */
#pragma once
// Ids shared by the menu, the keys, the tool bar, the string table, the
// dialog templates and the help table: one number per command or window.

#include <cstdint>

// WND_MAIN is also the key of the menu template and the help table entry. The type has to be
// unsigned: FID_CLIENT is 32776, more than a signed 16-bit number holds.
enum WindowId : std::uint16_t {
    WND_TOOLBAR = 101,
    WND_FLYTEXT = 103,
    WND_MAIN = 1000,
    WND_COLOR_SETUP = 4144,
    FID_CLIENT = 0x8008,
};

// Submenus stand beside commands in the help subtable and the string table, so the two enums must
// not overlap: SUBMENU_HELP is 4101 and CMD_CUT takes up at 4102.
enum SubmenuId : std::uint16_t {
    SUBMENU_FILE = 110,
    SUBMENU_EDIT = 120,
    SUBMENU_OPERATIONS = 130,
    SUBMENU_CONFIGURATION = 140,
    SUBMENU_HELP = 4101,
};

// A new number must also be free in WindowId, SubmenuId and StringId, whose values share the
// string table with these.
enum CommandId : std::uint16_t {
    CMD_CUT = 4102,
    CMD_COPY = 4103,
    CMD_PASTE = 4104,
    CMD_CALCULATE = 4105,
    CMD_FIND_ZERO = 4112,
    CMD_INTEGRATION = 4113,
    CMD_CLEAR_ALL = 4114,
    CMD_UNDO = 4115,
    CMD_LOAD_LAST_SESSION = 4116,
    CMD_ABOUT = 4118,
    CMD_LOAD_SETTINGS = 4119,
    CMD_SAVE_SETTINGS = 4120,
    CMD_PASTE_LAST_VALUE = 4128,
    CMD_SET_FONT = 4130,
    CMD_SET_COLOR = 4131,
    CMD_TOOLBAR_ABOVE = 4132,
    CMD_TOOLBAR_BELOW = 4133,
    CMD_TOOLBAR_LEFT = 4134,
    CMD_TOOLBAR_RIGHT = 4135,
    CMD_USE_DEGREES = 4136,
    CMD_USE_RADIANS = 4137,
    CMD_INSERT_COS_UPPER = 4864,
    CMD_INSERT_COS = 4865,
    CMD_INSERT_SIN_UPPER = 4866,
    CMD_INSERT_SIN = 4867,
    CMD_INSERT_TAN_UPPER = 4868,
    CMD_INSERT_TAN = 4869,
    CMD_INSERT_LN_UPPER = 4870,
    CMD_INSERT_LN = 4871,
    CMD_INSERT_LOG_UPPER = 4872,
    CMD_INSERT_LOG = 4873,
    CMD_INSERT_POWER = 4880,
    CMD_INSERT_ARCCOS_UPPER = 4881,
    CMD_INSERT_ARCCOS = 4882,
    CMD_INSERT_ARCSIN_UPPER = 4883,
    CMD_INSERT_ARCSIN = 4884,
    CMD_INSERT_ARCTAN_UPPER = 4885,
    CMD_INSERT_ARCTAN = 4886,
    CMD_INSERT_SQRT_UPPER = 4887,
    CMD_INSERT_SQRT = 4888,
    CMD_SOLVE_ODE = 4889,
    CMD_STATISTIC = 4896,
    CMD_INSERT_ERF = 4897,
    CMD_INSERT_ERF_UPPER = 4898,
    CMD_INSERT_FAC = 4899,
    CMD_INSERT_FAC_UPPER = 4900,
    CMD_GENERAL_HELP = 5393,
    CMD_CUT_ALIAS = 28677,
    CMD_COPY_ALIAS = 28678,
    CMD_PASTE_ALIAS = 28679,
};

// These begin at 0x8004, which is 32772 and above the highest command id, 28679, so neither kind
// can be taken for the other.
enum SystemCommandId : std::uint16_t {
    SC_CLOSE = 0x8004,
    SC_HELPKEYS = 0x8012,
    SC_HELPINDEX = 0x8013,
};

enum ResourceId : std::uint16_t {
    ACCEL_MAIN = 4129,
    ICON_MAIN = 4865,
    HELP_TABLE_MAIN = 6144,
    HELP_SUBTABLE_MAIN = 6145,
};

enum StringId : std::uint32_t {
    STR_DEFAULT_INFO = 4369,
    STR_HELP_TITLE = 4632,
    // Not the id of a string but the distance from an id to that of its long text; see longText()
    // in Strings.cpp.
    LONG_TEXT_OFFSET = 10000,
};

enum HelpPanelId : std::uint16_t {
    PANEL_KEYS_HELP = 1000,
};

// Dialogs are numbered apart from commands: DLG_ABOUT and CMD_SET_FONT are both 4130.
enum DialogId : std::uint16_t {
    DLG_ZERO_FIND = 101,
    DLG_INTEGRATION = 104,
    DLG_Y_INIT = 105,
    DLG_ODE = 120,
    DLG_ABOUT = 4130,
    DLG_CLOSE = 4131,
};

enum DialogControlId : std::uint16_t {
    // Every dialog's OK and Cancel; a dialog ends with the id of the one pressed.
    PB_OK = 1,
    PB_CANCEL = 2,
    EF_ODE_X_START = 101,
    EF_ODE_X_END = 102,
    EF_ODE_TOLERANCE = 103,
    EF_ODE_STEP = 104,
    CHK_MINIMIZE = 108,
    EF_X1 = 4352,
    EF_X2 = 4353,
    EF_ZERO_TOLERANCE = 4354,
    EF_X_START = 4355,
    EF_X_END = 4356,
    EF_INTEGRATION_TOLERANCE = 4357,
    ST_Y_PROMPT = 4358,
    EF_Y_VALUE = 4359,
    ST_Y_LABEL = 4360,
};
