#pragma once
// What a command uses of the window it runs in.

class CalcEngine;
class IFrameWindow;
class IMultiLineEdit;

struct CommandContext {
    // The window's engine: the commands compile on it, and its settings
    // (degrees, minimize while calculating) are the user's.
    CalcEngine& engine;
    IMultiLineEdit& edit;
    // Owns the parameter dialogs; Solve ODE minimizes it while it integrates.
    IFrameWindow& owner;
    double& lastResult;
};
