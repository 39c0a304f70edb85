#include "platform/MainThreadCall.h"
#include "platform/IThread.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <thread>

namespace {

bool onMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace

void callOnMainThread(const std::function<void()>& call)
{
    if (onMainThread()) {
        call();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void postToMainThread(std::function<void()> call)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [call = std::move(call)] {
            try {
                call();
            } catch (...) {
                IThread::current().deferException(std::current_exception());
            }
        },
        Qt::QueuedConnection);
}

void serveMainThreadCallsUntil(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    // The calls travel as meta-call events to the application object; only those are delivered.
    while (!done()) {
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        std::this_thread::sleep_for(1ms);
    }
}
