#pragma once
// Answers the next modal windows in turn, one answer each, as a user would.

#include "tests/platform/ModalAnswer.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

using Answer = std::function<void(QWidget& modal)>;

class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<Answer> answers);

    bool allAnswered() const { return answered == answers.size(); }

private:
    void awaitNext();

    std::vector<Answer> answers;
    std::size_t answered = 0;
    std::vector<std::unique_ptr<ModalAnswer>> started;
};

// Answers that type keys (see UserKeys.h), press a button or check a message box.
Answer typing(std::string keys);
Answer pressing(const char* button);
Answer typingThenPressing(std::string keys, const char* button);
// Checks the title and text of a message box, then presses its OK.
Answer messageBox(std::string title, std::string text);
