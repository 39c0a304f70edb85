#pragma once
// Answers for the parameter dialogs: keys typed where the focus is, and a
// run of modal windows answered one after the other.

#include "tests/support/typed_answers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// Answers the window, then does the steps on the main thread once the window
// has gone, before any call that another thread hands the main thread after
// that: the Solve ODE command whose dialog it was goes on meanwhile, but cannot
// write its results before the steps are done.
ModalAnswer::Answer answerThen(ModalAnswer::Answer answer, std::function<void()> steps);

// Answers the modal windows that open one after the other, each with the next
// answer; each must show within the time-out after the one before.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<ModalAnswer::Answer> answers,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));

    std::size_t seen() const;
    const ModalAnswer& answer(std::size_t index) const { return *started.at(index); }

private:
    void awaitNext();

    std::vector<ModalAnswer::Answer> answers;
    std::chrono::milliseconds timeout;
    std::vector<std::unique_ptr<ModalAnswer>> started;
};
