/*
 * Carries out the edit commands on the edit control: clipboard, clear, undo, and the insertion of
 * the last result or of a function's text. The handlers return true even when there was nothing to
 * do. The two that insert read the cursor after the insertion and count back by the length of the
 * text, so they need no position from before it.
 */
#include "app/CalcWindow.h"
#include "platform/DosBeep.h"
#include "platform/IRange.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>

namespace {

struct FunctionText {
    unsigned long commandId;
    const char* text;
    long advance;  // from the insertion point to where the cursor is left
};

// For a function the advance is one less than the length of its text, which leaves the cursor
// between the parentheses: "cos()" has 5 characters and an advance of 4. "^" has none, so its 1
// puts the cursor behind it.
constexpr std::array<FunctionText, 23> functionTexts{{
    {CMD_INSERT_COS_UPPER, "COS()", 4}, {CMD_INSERT_COS, "cos()", 4},
    {CMD_INSERT_SIN_UPPER, "SIN()", 4}, {CMD_INSERT_SIN, "sin()", 4},
    {CMD_INSERT_TAN_UPPER, "TAN()", 4}, {CMD_INSERT_TAN, "tan()", 4},
    {CMD_INSERT_LN_UPPER, "LN()", 3},   {CMD_INSERT_LN, "ln()", 3},
    {CMD_INSERT_LOG_UPPER, "LOG()", 4}, {CMD_INSERT_LOG, "log()", 4},
    {CMD_INSERT_POWER, "^", 1},         {CMD_INSERT_ARCCOS_UPPER, "ARCCOS()", 7},
    {CMD_INSERT_ARCCOS, "arccos()", 7}, {CMD_INSERT_ARCSIN_UPPER, "ARCSIN()", 7},
    {CMD_INSERT_ARCSIN, "arcsin()", 7}, {CMD_INSERT_ARCTAN_UPPER, "ARCTAN()", 7},
    {CMD_INSERT_ARCTAN, "arctan()", 7}, {CMD_INSERT_SQRT_UPPER, "SQRT()", 5},
    {CMD_INSERT_SQRT, "sqrt()", 5},     {CMD_INSERT_ERF, "erf()", 4},
    {CMD_INSERT_ERF_UPPER, "ERF()", 4}, {CMD_INSERT_FAC, "fac()", 4},
    {CMD_INSERT_FAC_UPPER, "FAC()", 4},
}};

constexpr unsigned long pasteLastValueTone = 440;
constexpr unsigned long pasteLastValueToneLength = 60;

}  // namespace

IBase::Boolean CalcWindow::copyText()
{
    // Without a selection the clipboard keeps what it holds.
    if (editControl.hasSelectedText())
        editControl.copy();
    return true;
}

IBase::Boolean CalcWindow::cutText()
{
    if (editControl.hasSelectedText())
        editControl.cut();
    return true;
}

IBase::Boolean CalcWindow::pasteText()
{
    if (editControl.clipboardHasTextFormat())
        editControl.paste();
    return true;
}

IBase::Boolean CalcWindow::clearAll()
{
    editControl.removeAll();
    return true;
}

IBase::Boolean CalcWindow::undoEdit()
{
    editControl.undo();
    return true;
}

IBase::Boolean CalcWindow::pasteLastValue()
{
    const IString number(lastResult);
    const long length = long(number.length());
    editControl.insert(number);
    const long cursor = editControl.cursorPosition();
    const bool atEnd = cursor == long(editControl.textLength());
    // A number of 5 characters that ends at cursor 12 gives the range 7 to 11 inside the text, but
    // 7 to 12 when the text ends there.
    editControl.selectRange(IRange(cursor - length, atEnd ? cursor : cursor - 1));
    DosBeep(pasteLastValueTone, pasteLastValueToneLength);
    return true;
}

IBase::Boolean CalcWindow::insertFunctionText(unsigned long commandId)
{
    // A command that is not in the table inserts nothing.
    const auto entry = std::find_if(functionTexts.begin(), functionTexts.end(),
                                    [commandId](const FunctionText& f) { return f.commandId == commandId; });
    if (entry == functionTexts.end())
        return true;
    const IString text(entry->text);
    editControl.insert(text);
    // Counted from where the text begins, also when it replaced a selection.
    const long insertionPoint = editControl.cursorPosition() - long(text.length());
    // "sqrt()" put in at 10 leaves the cursor at 16; 16 - 6 gives 10 again, and 10 + 5 sets it to
    // 15, before the closing parenthesis.
    editControl.setCursorPosition(insertionPoint + entry->advance);
    return true;
}
