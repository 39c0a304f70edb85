/*
 * Finds the table entry that a Qt key event triggers. matchingAccelerator tries the entries in
 * table order, and each test reduces the event to a modifier mask and then to a produced character
 * or a virtual key, depending on the entry's kind. Nothing is kept between calls.
 */
#include "platform/AcceleratorKeys.h"

#include <QKeyEvent>

namespace {

unsigned modifiersOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers pressed = key.modifiers();
    unsigned modifiers = modifierNone;
    if (pressed & Qt::ShiftModifier)
        modifiers |= modifierShift;
    if (pressed & Qt::ControlModifier)
        modifiers |= modifierCtrl;
    if (pressed & Qt::AltModifier)
        modifiers |= modifierAlt;
    // A modifier that no entry names keeps every entry from matching.
    if (pressed & (Qt::MetaModifier | Qt::GroupSwitchModifier))
        modifiers |= 8u;
    return modifiers;
}

// With Ctrl the text is a control character, so the letter comes from the key and Shift.
char producedCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    // Printable means exactly one ASCII character from space to tilde, so empty text and control
    // characters fail here.
    const bool printable = text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F;
    if (printable && !(key.modifiers() & Qt::ControlModifier))
        return char(text[0].unicode());
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        // Ctrl+Shift+C has key offset 2, which gives 'c' here and 'C' on the next line.
        const char letter = char('a' + (key.key() - Qt::Key_A));
        return (key.modifiers() & Qt::ShiftModifier) ? char(letter - 'a' + 'A') : letter;
    }
    return printable ? char(text[0].unicode()) : '\0';
}

VirtualKey virtualKeyOf(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_F3:
        return VirtualKey::f3;
    case Qt::Key_F4:
        return VirtualKey::f4;
    case Qt::Key_F9:
        return VirtualKey::f9;
    case Qt::Key_Delete:
        return VirtualKey::del;
    case Qt::Key_Insert:
        return VirtualKey::insert;
    case Qt::Key_Backspace:
        return VirtualKey::backspace;
    case Qt::Key_Left:
        return VirtualKey::left;
    case Qt::Key_Right:
        return VirtualKey::right;
    case Qt::Key_Up:
        return VirtualKey::up;
    default:
        return VirtualKey::none;
    }
}

bool matches(const AcceleratorEntry& entry, const QKeyEvent& key)
{
    const unsigned modifiers = modifiersOf(key);
    if (entry.kind == AcceleratorKind::character) {
        const char character = producedCharacter(key);
        // Shift is part of the character.
        return character != '\0' && character == entry.character
               && (modifiers & ~unsigned(modifierShift)) == (entry.modifiers & ~unsigned(modifierShift));
    }
    // virtualKeyOf returns none for a key it does not list. Without the first test, an entry whose
    // key is none would match all of those.
    return entry.key != VirtualKey::none && entry.key == virtualKeyOf(key) && modifiers == entry.modifiers;
}

}  // namespace

const AcceleratorEntry* matchingAccelerator(const AcceleratorTable& table, const QKeyEvent& key)
{
    // Where two entries fit, the earlier one wins. The result points into the table, so it is
    // valid only as long as the table's entries are.
    for (const AcceleratorEntry& entry : table.entries) {
        if (matches(entry, key))
            return &entry;
    }
    return nullptr;
}
