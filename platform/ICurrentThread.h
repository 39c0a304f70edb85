#pragma once
// The current thread's message loop.

#include <exception>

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
