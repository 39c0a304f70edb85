#include "ModalAnswers.h"
#include "platform/MainThreadCall.h"

#include <QWidget>

ModalAnswer::Answer answerThen(ModalAnswer::Answer answer, std::function<void()> steps)
{
    return [answer = std::move(answer), steps = std::move(steps)](QWidget& modal) {
        // Queued as the window goes, while the thread that waits for it still waits.
        QObject::connect(&modal, &QObject::destroyed, [steps] { postToMainThread(steps); });
        answer(modal);
    };
}

ModalAnswers::ModalAnswers(std::vector<ModalAnswer::Answer> givenAnswers, std::chrono::milliseconds timeout)
    : answers(std::move(givenAnswers)), timeout(timeout)
{
    awaitNext();
}

std::size_t ModalAnswers::seen() const
{
    std::size_t count = 0;
    for (const auto& each : started)
        count += each->seen() ? 1 : 0;
    return count;
}

// The next answer starts waiting while the window before it is still open, so
// that it takes only a window that opens later.
void ModalAnswers::awaitNext()
{
    const std::size_t index = started.size();
    if (index == answers.size())
        return;
    started.push_back(std::make_unique<ModalAnswer>(
        [this, index](QWidget& modal) {
            awaitNext();
            answers[index](modal);
        },
        timeout));
}
