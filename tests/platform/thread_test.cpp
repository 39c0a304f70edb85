#include "platform/IThread.h"
#include "platform/MainThreadCall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Serves the calls of other threads until done() holds; a hang fails instead of blocking.
bool serveUntil(const std::function<bool()>& done)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    serveMainThreadCallsUntil([&] { return done() || Clock::now() > deadline; });
    return done();
}

QThread* mainThread() { return QCoreApplication::instance()->thread(); }

// A test's threads end, and their objects go, before the next test: an object
// still there when the process ends would count as a leak.
class ThreadTest : public testing::Test {
protected:
    std::function<void()> tracked(std::function<void()> function)
    {
        return [this, function] {
            {
                const std::lock_guard lock(mutex);
                threads.emplace_back(QThread::currentThread());
            }
            function();
        };
    }

    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !anyLeft(); }, 10000)) << "a thread of the test did not end";
    }

private:
    bool anyLeft()
    {
        const std::lock_guard lock(mutex);
        return std::ranges::any_of(threads, [](const QPointer<QThread>& thread) { return !thread.isNull(); });
    }

    std::mutex mutex;
    std::vector<QPointer<QThread>> threads;
};

class Thread : public ThreadTest {};
class MainThreadCall : public ThreadTest {};

TEST_F(Thread, RunsTheFunctionOnANewThreadAtIdlePriority)
{
    std::atomic<bool> done = false;
    QThread* ranOn = nullptr;
    QThread::Priority priority = QThread::InheritPriority;
    IThread thread;
    thread.setPriority(IThread::idleTime);
    thread.start(tracked([&] {
        ranOn = QThread::currentThread();
        priority = ranOn->priority();
        done = true;
    }));
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_NE(ranOn, mainThread());
    EXPECT_EQ(priority, QThread::IdlePriority);
}

TEST_F(Thread, RunsOnWhenItsObjectIsGone)
{
    std::atomic<bool> objectGone = false;
    std::atomic<bool> done = false;
    {
        IThread thread;
        thread.start(tracked([&] {
            while (!objectGone)
                QThread::yieldCurrentThread();
            done = true;
        }));
    }
    objectGone = true;
    EXPECT_TRUE(serveUntil([&] { return done.load(); }));
}

TEST_F(MainThreadCall, RunsOnTheMainThreadAndReturnsWhenDone)
{
    std::atomic<bool> done = false;
    QThread* ranOn = nullptr;
    bool ranBeforeReturn = false;
    IThread thread;
    thread.start(tracked([&] {
        callOnMainThread([&] { ranOn = QThread::currentThread(); });
        ranBeforeReturn = ranOn != nullptr;
        done = true;
    }));
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_EQ(ranOn, mainThread());
    EXPECT_TRUE(ranBeforeReturn);
}

TEST_F(MainThreadCall, OnTheMainThreadRunsAtOnce)
{
    bool ran = false;
    callOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadCall, RethrowsTheCallsExceptionInTheCallingThread)
{
    std::atomic<bool> done = false;
    bool caught = false;
    IThread thread;
    thread.start(tracked([&] {
        try {
            callOnMainThread([] { throw std::runtime_error("no window"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
        done = true;
    }));
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_TRUE(caught);
}

// The main thread serves nothing until the thread says it has posted, so a
// post that waited for its call could not say so.
TEST_F(MainThreadCall, PostReturnsBeforeTheCallRuns)
{
    std::atomic<bool> posted = false;
    std::atomic<bool> ran = false;
    IThread thread;
    thread.start(tracked([&] {
        postToMainThread([&] { ran = true; });
        posted = true;
    }));
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!posted && Clock::now() < deadline)
        QThread::yieldCurrentThread();
    EXPECT_TRUE(posted);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(serveUntil([&] { return ran.load(); }));
}

TEST_F(MainThreadCall, CallsOfOneThreadRunInTheOrderTheyWereMade)
{
    std::atomic<bool> done = false;
    std::string order;
    IThread thread;
    thread.start(tracked([&] {
        postToMainThread([&] { order += 'a'; });
        postToMainThread([&] { order += 'b'; });
        callOnMainThread([&] { order += 'c'; });
        done = true;
    }));
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_EQ(order, "abc");
}

// As when one run's dialog is open while another run writes its results.
TEST_F(MainThreadCall, RunsInsideTheModalLoopOfAnotherThreadsCall)
{
    std::atomic<bool> done = false;
    bool secondRan = false;
    IThread first;
    first.start(tracked([&] {
        callOnMainThread([&] {
            QEventLoop modal;
            QTimer::singleShot(std::chrono::seconds(10), &modal, &QEventLoop::quit);
            IThread second;
            second.start(tracked([&] {
                callOnMainThread([&] {
                    secondRan = true;
                    modal.quit();
                });
            }));
            modal.exec();
        });
        done = true;
    }));
    ASSERT_TRUE(serveUntil([&] { return done.load(); }));
    EXPECT_TRUE(secondRan);
}

// Without the exception the watchdog ends the loop, and nothing is thrown.
TEST_F(Thread, ExceptionThatLeavesTheFunctionIsRethrownByTheMainLoop)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { IThread::current().stopProcessingMsgs(); });
    watchdog.start(std::chrono::seconds(10));
    IThread thread;
    thread.start(tracked([] { throw std::runtime_error("lost"); }));
    EXPECT_THROW(IThread::current().processMsgs(), std::runtime_error);
}

}  // namespace
