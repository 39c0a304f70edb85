#include "platform/ICurrentThread.h"

#include <QApplication>
#include <QThread>
#include <utility>

void ICurrentThread::processMsgs()
{
    // The loop ends when the main frame closes, not with the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!stopRequested_)
        QApplication::exec();
    stopRequested_ = false;
    rethrowDeferredException();
}

void ICurrentThread::stopProcessingMsgs()
{
    stopRequested_ = true;
    // Without a running loop, exit() would keep the next modal loop from running.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void ICurrentThread::deferException(std::exception_ptr exception)
{
    if (!deferred_)
        deferred_ = exception;
    stopProcessingMsgs();
}

void ICurrentThread::rethrowDeferredException()
{
    if (deferred_)
        std::rethrow_exception(std::exchange(deferred_, nullptr));
}
