/*
 * Builds answers for modal windows out of typed keys, buttons and follow-up steps, and deals them
 * out to windows that open in turn. An answer is a function called with the open window, so
 * answers can wrap one another. ModalAnswers keeps one waiting ahead of each window: taking a
 * window first starts the wait for the next.
 */
#include "DialogAnswers.h"
#include "platform/MainThreadCall.h"

#include <QTest>
#include <QWidget>

namespace {

void typeKey(QWidget& target, char key)
{
    switch (key) {
    case '\t':
        QTest::keyClick(&target, Qt::Key_Tab);
        break;
    case '\n':
        QTest::keyClick(&target, Qt::Key_Return);
        break;
    case '\x1b':
        QTest::keyClick(&target, Qt::Key_Escape);
        break;
    case '\b':
        QTest::keyClick(&target, Qt::Key_Backspace);
        break;
    default:
        QTest::keyClick(&target, key);
    }
}

}  // namespace

void typeKeys(QWidget& modal, const std::string& keys)
{
    // The focus is looked up again for every key, because a key may move it: with "\t5" the 5 goes
    // to the control that Tab reached. Without a focused control the window itself gets the key.
    for (char key : keys)
        typeKey(modal.focusWidget() ? *modal.focusWidget() : modal, key);
}

ModalAnswer::Answer answerByTyping(std::string keys)
{
    // The keys are captured by value, as the answer runs after this function has returned.
    return [keys](QWidget& modal) { typeKeys(modal, keys); };
}

ModalAnswer::Answer answerByTypingThenButton(std::string keys, const QString& button)
{
    return [keys, button](QWidget& modal) {
        typeKeys(modal, keys);
        answerWithButton(button)(modal);
    };
}

ModalAnswer::Answer answerThen(ModalAnswer::Answer answer, std::function<void()> steps)
{
    return [answer = std::move(answer), steps = std::move(steps)](QWidget& modal) {
        // Queued as the window goes, while the thread that waits for it still waits.
        QObject::connect(&modal, &QObject::destroyed, [steps] { postToMainThread(steps); });
        // Comes after the connection, since the answer may close the window and so lead to its
        // destruction.
        answer(modal);
    };
}

ModalAnswers::ModalAnswers(std::vector<ModalAnswer::Answer> givenAnswers, std::chrono::milliseconds timeout)
    : answers(std::move(givenAnswers)), timeout(timeout)
{
    // Starts only the first wait; each later one is started by the answer before it. With no
    // answers nothing waits.
    awaitNext();
}

std::size_t ModalAnswers::seen() const
{
    // An answer that is still waiting is in started but not counted: with three answers and two
    // windows so far, started holds three and the result is 2.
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
    // The lambda holds this and an index into answers, so the object must stay where it is while a
    // window may still open.
    started.push_back(std::make_unique<ModalAnswer>(
        [this, index](QWidget& modal) {
            awaitNext();
            answers[index](modal);
        },
        timeout));
}
