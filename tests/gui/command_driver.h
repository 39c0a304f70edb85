#pragma once
// Gives the main window its numerical commands as a user does, and waits for
// a Solve ODE command that runs on its own thread.

#include "app/CalcWindow.h"
#include "resources/ResourceIds.h"

#include <QString>
#include <chrono>
#include <functional>

enum class Way { key, menu, button };

// By its key in the edit window, its Operations menu item or its tool-bar button.
void giveCommand(CalcWindow& window, CommandId command, Way way);

// Sets the text of the edit window and puts the cursor at the start of the line.
void setEditText(CalcWindow& window, const QString& text, int cursorLine);

// How long a test waits for what the thread of a Solve ODE command does: it
// runs at idle priority, which a busy machine serves last.
inline constexpr std::chrono::seconds solveOdeWait{120};

// Lets the main thread serve the window until done() holds; false when the
// time-out came first.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = solveOdeWait);
bool waitForSolveOde(const CalcWindow& window);

// The separator line and the blank line after it. Inline, so that it is ready
// before the tables of the files that include it.
inline const QString separator = "|_______________________________________________________\n ";
