#pragma once
// Ids that the frame windows and the help give meaning to, whatever the
// program's own resources are.

#include <cstdint>

enum SystemCommandId : std::uint16_t {
    SC_CLOSE = 0x8004,
    SC_HELPKEYS = 0x8012,
    SC_HELPINDEX = 0x8013,
};

// Every dialog's OK and Cancel; a dialog ends with the id of the one pressed.
enum DialogButtonId : std::uint16_t {
    PB_OK = 1,
    PB_CANCEL = 2,
};
