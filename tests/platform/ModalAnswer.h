#pragma once
// Answers the next modal window as a user would. The answer runs inside the
// modal loop; if no modal window shows within the time-out, the test fails
// and every running loop is ended so that nothing hangs.

#include <QTimer>
#include <functional>

class QWidget;

class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget& modal)> answer, int timeoutMs = 3000);
    ~ModalAnswer();

    bool answered() const { return answered_; }

private:
    std::function<void(QWidget&)> answer_;
    QTimer poll_;
    int remainingMs_;
    bool answered_ = false;
};
