#pragma once
// Answers to a modal window by keys typed where its focus is.

#include "tests/support/ModalAnswer.h"

#include <QString>
#include <string>

class QWidget;

// Types the keys into the focused control of the modal window: "\t" is Tab,
// "\n" Enter, "\x1b" Escape, "\b" Backspace; every other character is typed
// as it stands.
void typeKeys(QWidget& modal, const std::string& keys);
ModalAnswer::Answer answerByTyping(std::string keys);
ModalAnswer::Answer answerByTypingThenButton(std::string keys, const QString& button);
