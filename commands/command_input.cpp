/*
 * Reduces an edit line to the input before its marks.
 */
#include "commands/command_input.h"

IString inputText(const IString& line, std::span<const char* const> cutMarks)
{
    IString text = line;
    text.strip(inputBlanks);
    for (const char* mark : cutMarks) {
        // Positions count from 1 and 0 means not found; a mark at 1 leaves an empty text.
        if (const unsigned long position = text.indexOf(mark))
            text = text.subString(1, position - 1);
    }
    return text;
}
