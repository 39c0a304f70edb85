#pragma once
// Threads that the program starts; current() gives the calling thread's message loop.

#include "platform/ICurrentThread.h"

#include <functional>

class IThread {
public:
    enum PriorityClass { idleTime = 1, regular = 2 };

    // A thread not yet started, at the regular priority.
    IThread() = default;
    // A started thread runs on.
    ~IThread() = default;

    IThread& setPriority(PriorityClass priorityClass);
    // Runs the function on a new thread at the stored priority and returns at
    // once. The thread shows no windows: it asks the main thread for them. An
    // exception that leaves the function ends the main thread's message loop
    // and is rethrown there. Throws IException when the system refuses the thread.
    void start(std::function<void()> function);

    static ICurrentThread& current();

private:
    PriorityClass priorityClass_ = regular;
};
