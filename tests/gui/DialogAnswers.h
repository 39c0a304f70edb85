#pragma once
// Answers for the parameter dialogs: keys typed where the focus is, and a
// run of modal windows answered one after the other.

#include "tests/support/ModalAnswer.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

// Types the keys into the focused control of the modal window: "\t" is Tab,
// "\n" Enter, "\x1b" Escape, "\b" Backspace; every other character is typed
// as it stands.
void typeKeys(QWidget& modal, const std::string& keys);
ModalAnswer::Answer answerByTyping(std::string keys);
ModalAnswer::Answer answerByTypingThenButton(std::string keys, const QString& button);

// Answers the modal windows that open one after the other, each with the next answer.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<ModalAnswer::Answer> answers);

    std::size_t seen() const;
    const ModalAnswer& answer(std::size_t index) const { return *started.at(index); }

private:
    void awaitNext();

    std::vector<ModalAnswer::Answer> answers;
    std::vector<std::unique_ptr<ModalAnswer>> started;
};
