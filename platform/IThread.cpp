#include "platform/IThread.h"
#include "platform/IException.h"
#include "platform/MainThreadCall.h"

#include <QThread>

namespace {

QThread::Priority qtPriority(IThread::PriorityClass priorityClass)
{
    return priorityClass == IThread::idleTime ? QThread::IdlePriority : QThread::NormalPriority;
}

}  // namespace

IThread& IThread::setPriority(PriorityClass priorityClass)
{
    priorityClass_ = priorityClass;
    return *this;
}

void IThread::start(std::function<void()> function)
{
    QThread* thread = QThread::create([function = std::move(function)] {
        try {
            function();
        } catch (...) {
            postToMainThread([failure = std::current_exception()] { std::rethrow_exception(failure); });
        }
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(qtPriority(priorityClass_));
    // A thread the system refuses (too many threads, no memory for its stack)
    // neither runs nor finishes, and QThread only warns.
    if (!thread->isRunning() && !thread->isFinished()) {
        delete thread;
        throw IException("The thread cannot be started");
    }
}

ICurrentThread& IThread::current()
{
    thread_local ICurrentThread thread;
    return thread;
}
