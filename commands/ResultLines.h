#pragma once
// Writes the lines of a command's result into the edit window, one text at a
// time, each before the line below the texts written so far. Undo takes back
// all that one object wrote, and nothing else.

#include "platform/IString.h"
#include "platform/UndoStep.h"

class IMultiLineEdit;

class ResultLines {
public:
    // A command that replaces its input line starts at that line, so the old
    // input line moves down ahead of the texts; one that keeps it starts below
    // it. A first line past the end of the text counts as the end, so that
    // texts meant for below a line that is gone since, or for an emptied
    // text, still land there.
    ResultLines(IMultiLineEdit& edit, unsigned long firstLine);

    // Writes the text as one line.
    void write(const IString& text);
    // Writes the separator line and a line holding one blank, and puts the
    // cursor at the start of that blank line.
    void writeSeparator();
    // Puts the cursor at the start of the line below the written ones.
    void moveCursorBelow();
    // Deletes the old input line of a replacing command, below the written ones.
    void removeInputLine();

private:
    void insertLine(const IString& text);

    IMultiLineEdit& edit;
    UndoStep step;
    unsigned long nextLine;
};

// Where a command that keeps its input line writes: below it.
ResultLines resultLinesBelow(IMultiLineEdit& edit, unsigned long inputLine);
