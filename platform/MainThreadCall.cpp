#include "platform/MainThreadCall.h"
#include "platform/IThread.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

bool onMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

class CallQueue;
CallQueue& calls();

// What a waiting caller learns when its call has run.
struct Completion {
    bool done = false;
    std::exception_ptr failure;
};

// The calls wait in a queue of the program's own, guarded by a standard mutex:
// whatever a thread hands over is then ordered by a lock that the race checker
// sees. Qt carries no more than a wake-up, a queued call by name that Qt makes
// and fills itself.
class CallQueue : public QObject {
    Q_OBJECT
public:
    CallQueue() { moveToThread(QCoreApplication::instance()->thread()); }

    // A null completion: nobody waits, and an exception ends the message loop.
    void push(std::function<void()> call, Completion* completion)
    {
        // Under the lock to the end: once the main thread can take the call,
        // this thread no longer touches the queue, which may then end with the program.
        const std::lock_guard lock(mutex);
        pending.push_back({std::move(call), completion});
        changed.notify_all();
        QMetaObject::invokeMethod(this, "runPending", Qt::QueuedConnection);
    }

    void waitFor(const Completion& completion)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return completion.done; });
    }

    // On the main thread: runs the oldest call; false when there is none.
    bool runNext()
    {
        Entry entry;
        {
            const std::lock_guard lock(mutex);
            if (pending.empty())
                return false;
            entry = std::move(pending.front());
            pending.pop_front();
        }
        std::exception_ptr failure;
        try {
            entry.call();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!entry.completion) {
            if (failure)
                IThread::current().deferException(failure);
            return true;
        }
        const std::lock_guard lock(mutex);
        entry.completion->failure = failure;
        entry.completion->done = true;
        changed.notify_all();
        return true;
    }

    void waitForCall(std::chrono::milliseconds longest)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, longest, [&] { return !pending.empty(); });
    }

    // A call may open a modal loop, which runs later calls itself.
    Q_INVOKABLE static void runPending();

private:
    struct Entry {
        std::function<void()> call;
        Completion* completion = nullptr;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Entry> pending;
};

CallQueue& calls()
{
    static CallQueue queue;
    return queue;
}

// The queue may have been made by another thread; reaching it through calls()
// orders that before its use here.
void CallQueue::runPending()
{
    while (calls().runNext()) {
    }
}

}  // namespace

void callOnMainThread(const std::function<void()>& call)
{
    if (onMainThread()) {
        call();
        return;
    }
    Completion completion;
    calls().push(call, &completion);
    calls().waitFor(completion);
    if (completion.failure)
        std::rethrow_exception(completion.failure);
}

void postToMainThread(std::function<void()> call) { calls().push(std::move(call), nullptr); }

void serveMainThreadCallsUntil(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    while (!done()) {
        if (!calls().runNext())
            calls().waitForCall(1ms);
    }
}

#include "MainThreadCall.moc"
