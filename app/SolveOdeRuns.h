#pragma once
// The Solve ODE commands that run on threads of their own. When the program
// closes they are asked to stop, and the window waits until all have ended.

#include <atomic>
#include <functional>
#include <stop_token>

class SolveOdeRuns {
public:
    SolveOdeRuns() = default;
    SolveOdeRuns(const SolveOdeRuns&) = delete;
    SolveOdeRuns& operator=(const SolveOdeRuns&) = delete;
    // Stops and waits.
    ~SolveOdeRuns();

    // Starts the command on a new thread at the lowest priority. It counts as
    // running from now until it has returned.
    void start(std::function<void()> command);

    bool anyRunning() const { return running > 0; }
    std::stop_token stopToken() const { return stop.get_token(); }
    // For good: a run started after the request begins stopped and does nothing,
    // as the program is closing then.
    void requestStop() { stop.request_stop(); }
    // On the main thread: asks every run to stop and carries out their calls
    // to the main thread until all have ended.
    void stopAndWait();

private:
    std::stop_source stop;
    std::atomic<int> running = 0;
};
