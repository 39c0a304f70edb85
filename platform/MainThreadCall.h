#pragma once
// Calls that other threads hand to the main thread, which alone may touch
// windows. The main thread carries them out from its message loop, from a
// modal loop, or while it waits in serveMainThreadCallsUntil.

#include <functional>

// Runs the call on the main thread and returns when it has run; an exception
// that it throws is rethrown here. On the main thread it runs at once.
void callOnMainThread(const std::function<void()>& call);

// Queues the call for the main thread and returns at once. An exception that
// it throws ends the main thread's message loop and is rethrown there.
void postToMainThread(std::function<void()> call);

// On the main thread: carries out the calls of other threads, and nothing
// else, until done() is true.
void serveMainThreadCallsUntil(const std::function<bool()>& done);
