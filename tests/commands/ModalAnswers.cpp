/*
 * Chains answers to modal windows: awaitNext() sets up one ModalAnswer, whose callback gives the
 * answer and then sets up the next. The helper functions build the answers from keys, a button or
 * a message box check.
 */
#include "tests/commands/ModalAnswers.h"
#include "tests/commands/UserKeys.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

ModalAnswers::ModalAnswers(std::vector<Answer> givenAnswers) : answers(std::move(givenAnswers)) { awaitNext(); }

void ModalAnswers::awaitNext()
{
    if (answered == answers.size())
        return;
    // Finished ModalAnswers stay in the list because this runs inside the callback of the last
    // one, which must not be destroyed yet. The callbacks hold this, so the object must stay where
    // it is.
    started.push_back(std::make_unique<ModalAnswer>(
        [this](QWidget& modal) {
            answers[answered++](modal);
            awaitNext();
        },
        10000));
}

Answer typing(std::string keys)
{
    return [keys](QWidget&) { typeKeys(keys); };
}

Answer pressing(const char* button)
{
    return [button](QWidget& modal) { clickButton(modal, button); };
}

Answer typingThenPressing(std::string keys, const char* button)
{
    return [keys, button](QWidget& modal) {
        typeKeys(keys);
        clickButton(modal, button);
    };
}

Answer messageBox(std::string title, std::string text)
{
    return [title, text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal.windowTitle().toStdString();
        EXPECT_EQ(box->windowTitle().toStdString(), title);
        EXPECT_EQ(box->text().toStdString(), text);
        box->button(QMessageBox::Ok)->click();
    };
}
