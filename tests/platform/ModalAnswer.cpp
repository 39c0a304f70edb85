/*
 * Polls every 10 ms for a visible modal widget and hands the first one to the answer, or fails the
 * test once the time-out is used up.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

ModalAnswer::ModalAnswer(std::function<void(QWidget&)> answer, int timeoutMs)
    : answer_(std::move(answer)), remainingMs_(timeoutMs)
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Stopped first, as the answer may run a loop in which the timer would fire again.
            poll_.stop();
            answered_ = true;
            answer_(*modal);
            return;
        }
        remainingMs_ -= poll_.interval();
        if (remainingMs_ <= 0) {
            poll_.stop();
            ADD_FAILURE() << "no modal window showed";
            QCoreApplication::exit(1);
        }
    });
    poll_.start();
}

ModalAnswer::~ModalAnswer() = default;
