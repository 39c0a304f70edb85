#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

namespace {

// Shift is not among the modifiers of the character rows below; it shows in the case of the letter
// instead.
AcceleratorEntry character(char c, unsigned modifiers, std::uint16_t id)
{
    return {AcceleratorKind::character, c, VirtualKey::none, modifiers, id, false};
}

// The '\0' is only a filler, as kind tells which of the two key fields counts.
AcceleratorEntry virtualKey(VirtualKey key, unsigned modifiers, std::uint16_t id)
{
    return {AcceleratorKind::virtualKey, '\0', key, modifiers, id, false};
}

// Differs from virtualKey() in the last field alone. With virtualKey(), the F3 row would send
// SC_CLOSE as an ordinary command.
AcceleratorEntry systemKey(VirtualKey key, unsigned modifiers, std::uint16_t id)
{
    return {AcceleratorKind::virtualKey, '\0', key, modifiers, id, true};
}

}  // namespace

const std::vector<AcceleratorTable>& acceleratorTables()
{
    // Letters are matched by case, so each has two rows. For 's' and 'S' they carry different
    // commands; for 'o', 'p', 'i' and 'z' both carry the same one, and dropping a row would leave
    // the key without effect in that case. The letters c, s and t appear under both Alt and Ctrl
    // with different commands, so the modifiers matter as much as the letter. Ctrl with c is taken
    // by a function here, and copying is on Ctrl+Insert.
    static const std::vector<AcceleratorTable> table{
        {ACCEL_MAIN,
         {
             character('c', modifierAlt, CMD_INSERT_ARCCOS),
             character('C', modifierAlt, CMD_INSERT_ARCCOS_UPPER),
             character('s', modifierAlt, CMD_INSERT_ARCSIN),
             character('S', modifierAlt, CMD_INSERT_ARCSIN_UPPER),
             character('t', modifierAlt, CMD_INSERT_ARCTAN),
             character('T', modifierAlt, CMD_INSERT_ARCTAN_UPPER),
             character('c', modifierCtrl, CMD_INSERT_COS),
             character('C', modifierCtrl, CMD_INSERT_COS_UPPER),
             character('s', modifierCtrl, CMD_INSERT_SIN),
             character('S', modifierCtrl, CMD_INSERT_SIN_UPPER),
             character('t', modifierCtrl, CMD_INSERT_TAN),
             character('T', modifierCtrl, CMD_INSERT_TAN_UPPER),
             character('n', modifierCtrl, CMD_INSERT_LN),
             character('N', modifierCtrl, CMD_INSERT_LN_UPPER),
             character('l', modifierCtrl, CMD_INSERT_LOG),
             character('L', modifierCtrl, CMD_INSERT_LOG_UPPER),
             character('o', modifierCtrl, CMD_SOLVE_ODE),
             character('O', modifierCtrl, CMD_SOLVE_ODE),
             character('p', modifierCtrl, CMD_INSERT_POWER),
             character('P', modifierCtrl, CMD_INSERT_POWER),
             character('q', modifierCtrl, CMD_INSERT_SQRT),
             character('Q', modifierCtrl, CMD_INSERT_SQRT_UPPER),
             character('i', modifierCtrl, CMD_INTEGRATION),
             character('I', modifierCtrl, CMD_INTEGRATION),
             character('z', modifierCtrl, CMD_FIND_ZERO),
             character('Z', modifierCtrl, CMD_FIND_ZERO),
             character('e', modifierCtrl, CMD_INSERT_ERF),
             character('E', modifierCtrl, CMD_INSERT_ERF_UPPER),
             character('f', modifierCtrl, CMD_INSERT_FAC),
             character('F', modifierCtrl, CMD_INSERT_FAC_UPPER),
             systemKey(VirtualKey::f3, modifierNone, SC_CLOSE),
             virtualKey(VirtualKey::f4, modifierNone, CMD_LOAD_LAST_SESSION),
             virtualKey(VirtualKey::f9, modifierCtrl, CMD_CLEAR_ALL),
             virtualKey(VirtualKey::del, modifierShift, CMD_CUT),
             virtualKey(VirtualKey::insert, modifierCtrl, CMD_COPY),
             virtualKey(VirtualKey::insert, modifierShift, CMD_PASTE),
             virtualKey(VirtualKey::backspace, modifierAlt, CMD_UNDO),
             virtualKey(VirtualKey::right, modifierCtrl, CMD_CALCULATE),
             virtualKey(VirtualKey::left, modifierCtrl, CMD_STATISTIC),
             virtualKey(VirtualKey::up, modifierCtrl, CMD_PASTE_LAST_VALUE),
         }},
    };
    return table;
}
