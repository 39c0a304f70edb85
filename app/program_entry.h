#pragma once

#include "app/CalcWindow.h"

#include <functional>
#include <memory>

inline constexpr const char* programTitle = "Tolvanix Version 0.1a - Freeware Calculator";

using MainWindowFactory = std::function<std::unique_ptr<CalcWindow>()>;

// Creates the main window, runs the main thread's message loop until the
// frame has closed and destroys the window. A platform exception on the way
// destroys what was built of the window, then shows "Exeption Caught" with
// the exception's text.
void runProgram(const MainWindowFactory& createMainWindow);
