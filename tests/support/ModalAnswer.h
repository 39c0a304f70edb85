#pragma once
// Answers the modal windows of the code under test the way a user would.
// Create the answer before the action that opens the window: the window's
// own modal loop runs, and the answer acts from inside it.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QTimer>
#include <chrono>
#include <functional>

class ModalAnswer {
public:
    using Answer = std::function<void(QWidget& modal)>;
    // Where a window must show, none showing fails the test and ends every
    // running loop, so that a loop waiting for the window cannot hang.
    enum class IfNoneShows { stopWaiting, failAndEndLoops };

    // Waits up to the time-out for a modal window that was not open yet to be
    // the active window, notes its title and text and answers it. A window
    // still open a time-out after the answer fails the test and is closed, so
    // that the test goes on.
    explicit ModalAnswer(Answer answer, std::chrono::milliseconds timeout = std::chrono::seconds(5),
                         IfNoneShows ifNoneShows = IfNoneShows::stopWaiting);

    bool seen() const { return seen_; }
    const QString& title() const { return title_; }
    // A message box's text, or a dialog's label texts joined by line feeds.
    const QString& text() const { return text_; }

private:
    void poll();

    Answer answer_;
    std::chrono::milliseconds timeout_;
    IfNoneShows ifNoneShows_;
    std::chrono::steady_clock::time_point deadline_;
    // Guarded: a window opened later may take the address of one that is gone.
    QPointer<QWidget> alreadyOpen_;
    QPointer<QWidget> answered_;
    bool seen_ = false;
    QString title_;
    QString text_;
    QTimer timer_;
};

// Clicks the push button of the modal window whose text is label.
ModalAnswer::Answer answerWithButton(const QString& label);
// Presses the key in the modal window, where its focus is.
ModalAnswer::Answer answerWithKey(int key);

// Fails the test and closes any modal window that stays open longer than the
// time-out without an answer, so that an unexpected box cannot hang the run.
class UnansweredModalGuard {
public:
    explicit UnansweredModalGuard(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    void poll();

    std::chrono::milliseconds timeout_;
    QPointer<QWidget> watched_;
    std::chrono::steady_clock::time_point openedAt_;
    QTimer timer_;
};
