/*
 * Exercises threads and the calls they send to the main thread. A test starts a worker with
 * IThread, and the main thread then serves calls through serveUntil until the worker sets an
 * atomic flag. callOnMainThread holds the worker until the call has run and hands back its
 * exception, while postToMainThread returns at once. Locals are captured by reference, so a test
 * has to see the worker finish before it reads what the worker wrote.
 */
#include "platform/IThread.h"
#include "platform/MainThreadCall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Serves the calls of other threads until done() holds; a hang fails instead of blocking.
bool serveUntil(const std::function<bool()>& done)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    serveMainThreadCallsUntil([&] { return done() || Clock::now() > deadline; });
    // Asking done() once more tells success from a time-out, since the loop above ends on either.
    return done();
}

QThread* mainThread() { return QCoreApplication::instance()->thread(); }

TEST(Thread, RunsTheFunctionOnANewThreadAtIdlePriority)
{
    // ranOn and priority are plain variables. The worker writes them before it sets this atomic
    // flag and the main thread reads them after seeing it, which orders the accesses.
    std::atomic<bool> done = false;
    QThread* ranOn = nullptr;
    QThread::Priority priority = QThread::InheritPriority;
    IThread thread;
    thread.setPriority(IThread::idleTime);
    thread.start([&] {
        ranOn = QThread::currentThread();
        priority = ranOn->priority();
        done = true;
    });
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_NE(ranOn, mainThread());
    EXPECT_EQ(priority, QThread::IdlePriority);
}

TEST(Thread, RunsOnWhenItsObjectIsGone)
{
    std::atomic<bool> objectGone = false;
    std::atomic<bool> done = false;
    {
        IThread thread;
        thread.start([&] {
            // Holds the function back until the IThread object has been destroyed, so that its
            // last step provably runs without that object.
            while (!objectGone)
                QThread::yieldCurrentThread();
            done = true;
        });
    }
    objectGone = true;
    EXPECT_TRUE(serveUntil([&] { return done.load(); }));
}

TEST(MainThreadCall, RunsOnTheMainThreadAndReturnsWhenDone)
{
    std::atomic<bool> done = false;
    QThread* ranOn = nullptr;
    bool ranBeforeReturn = false;
    IThread thread;
    thread.start([&] {
        callOnMainThread([&] { ranOn = QThread::currentThread(); });
        // Reads ranOn on the worker straight after the call; it can be set by then only if
        // callOnMainThread waited.
        ranBeforeReturn = ranOn != nullptr;
        done = true;
    });
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_EQ(ranOn, mainThread());
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(MainThreadCall, OnTheMainThreadRunsAtOnce)
{
    bool ran = false;
    callOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(MainThreadCall, RethrowsTheCallsExceptionInTheCallingThread)
{
    std::atomic<bool> done = false;
    bool caught = false;
    IThread thread;
    thread.start([&] {
        try {
            // The lambda throws on the main thread, inside serveUntil, yet the catch stands in the
            // worker.
            callOnMainThread([] { throw std::runtime_error("no window"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
        done = true;
    });
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_TRUE(caught);
}

// The main thread serves nothing until the thread says it has posted, so a
// post that waited for its call could not say so.
TEST(MainThreadCall, PostReturnsBeforeTheCallRuns)
{
    std::atomic<bool> posted = false;
    std::atomic<bool> ran = false;
    IThread thread;
    thread.start([&] {
        postToMainThread([&] { ran = true; });
        posted = true;
    });
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!posted && Clock::now() < deadline)
        QThread::yieldCurrentThread();
    EXPECT_TRUE(posted);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(serveUntil([&] { return ran.load(); }));
}

TEST(MainThreadCall, CallsOfOneThreadRunInTheOrderTheyWereMade)
{
    std::atomic<bool> done = false;
    // Needs no lock: the three calls append on the main thread, and the test reads it there after
    // done is set.
    std::string order;
    IThread thread;
    thread.start([&] {
        postToMainThread([&] { order += 'a'; });
        postToMainThread([&] { order += 'b'; });
        callOnMainThread([&] { order += 'c'; });
        done = true;
    });
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_EQ(order, "abc");
}

// As when one run's dialog is open while another run writes its results.
TEST(MainThreadCall, RunsInsideTheModalLoopOfAnotherThreadsCall)
{
    std::atomic<bool> done = false;
    bool secondRan = false;
    IThread first;
    first.start([&] {
        callOnMainThread([&] {
            QEventLoop modal;
            // Ends the inner loop after ten seconds if the second call is never served, so the
            // test fails on secondRan and does not hang.
            QTimer::singleShot(std::chrono::seconds(10), &modal, &QEventLoop::quit);
            IThread second;
            second.start([&] {
                callOnMainThread([&] {
                    secondRan = true;
                    modal.quit();
                });
            });
            // The main thread is now inside the first thread's call. The second call can run only
            // if this nested loop serves calls too, and it is what ends the loop.
            modal.exec();
        });
        done = true;
    });
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_TRUE(secondRan);
}

// Without the exception the watchdog ends the loop, and nothing is thrown.
TEST(Thread, ExceptionThatLeavesTheFunctionIsRethrownByTheMainLoop)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { IThread::current().stopProcessingMsgs(); });
    watchdog.start(std::chrono::seconds(10));
    IThread thread;
    thread.start([] { throw std::runtime_error("lost"); });
    EXPECT_THROW(IThread::current().processMsgs(), std::runtime_error);
}

}  // namespace
