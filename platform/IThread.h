#pragma once
// The current thread's message loop, and threads that the program starts.

#include <exception>
#include <functional>

class ICurrentThread {
public:
    // Fetches and dispatches events until the loop is told to stop (the main
    // frame closes), then rethrows an exception that a handler raised meanwhile.
    void processMsgs();

    // Used by the layer: end the loop, with or without an exception to rethrow.
    void stopProcessingMsgs();
    void deferException(std::exception_ptr exception);
    // Used by the layer after a modal loop: throws the exception that ended it.
    void rethrowDeferredException();

private:
    bool stopRequested_ = false;
    std::exception_ptr deferred_;
};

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
