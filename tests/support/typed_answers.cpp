/*
 * Turns strings into key clicks and wraps them as answers that a ModalAnswer can run once its
 * window is open.
 */
#include "tests/support/typed_answers.h"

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
    // The focus is looked up anew for each key, since a Tab may have moved it; without a focused
    // child the window itself gets the key.
    for (char key : keys)
        typeKey(modal.focusWidget() ? *modal.focusWidget() : modal, key);
}

ModalAnswer::Answer answerByTyping(std::string keys)
{
    // The keys are captured by value because the answer runs after this function has returned.
    return [keys](QWidget& modal) { typeKeys(modal, keys); };
}

ModalAnswer::Answer answerByTypingThenButton(std::string keys, const QString& button)
{
    return [keys, button](QWidget& modal) {
        typeKeys(modal, keys);
        answerWithButton(button)(modal);
    };
}
