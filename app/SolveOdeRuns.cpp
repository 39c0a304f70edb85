#include "app/SolveOdeRuns.h"
#include "platform/IThread.h"
#include "platform/MainThreadCall.h"

namespace {

// Ends the count also when the command throws.
struct EndOfRun {
    std::atomic<int>& running;
    ~EndOfRun() { --running; }
};

}  // namespace

SolveOdeRuns::~SolveOdeRuns() { stopAndWait(); }

void SolveOdeRuns::start(std::function<void()> command)
{
    IThread thread;
    thread.setPriority(IThread::idleTime);
    ++running;
    try {
        thread.start([this, command = std::move(command)] {
            const EndOfRun end{running};
            command();
        });
    } catch (...) {
        // A thread that never started must not keep the close waiting for it.
        --running;
        throw;
    }
}

void SolveOdeRuns::stopAndWait()
{
    stop.request_stop();
    serveMainThreadCallsUntil([this] { return running == 0; });
}
