/*
 * Polls the active modal window from a timer, which goes on firing inside the window's own loop.
 * ModalAnswer first waits for a new window, hands it once to the answer function, then watches
 * until it is gone or a second deadline passes. The functions returned by answerWithButton and
 * answerWithKey serve as such answers. UnansweredModalGuard works independently and only measures
 * how long one window stays active.
 */
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(10);

QString shownText(const QWidget& modal)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(&modal))
        return box->text();
    QStringList texts;
    for (const QLabel* label : modal.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join('\n');
}

}  // namespace

ModalAnswer::ModalAnswer(Answer answer, std::chrono::milliseconds timeout, IfNoneShows ifNoneShows)
    : answer_(std::move(answer)),
      timeout_(timeout),
      ifNoneShows_(ifNoneShows),
      deadline_(std::chrono::steady_clock::now() + timeout),
      alreadyOpen_(QApplication::activeModalWidget())
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(pollInterval);
}

void ModalAnswer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (seen_) {
        // The guarded pointer turns null when the window is destroyed; another active modal
        // window, or none, ends the watch as well.
        if (!answered_ || modal != answered_) {
            timer_.stop();
        } else if (std::chrono::steady_clock::now() > deadline_) {
            timer_.stop();
            ADD_FAILURE() << "the modal window \"" << title_.toStdString() << "\" stayed open after the answer";
            answered_->close();
        }
        return;
    }
    // Answered before the platform has activated it, a key would find no focus.
    if (modal && modal != alreadyOpen_ && modal->isActiveWindow()) {
        seen_ = true;
        // Title, text and guarded pointer are taken before the answer runs, because the answer may
        // close and destroy the window.
        title_ = modal->windowTitle();
        text_ = shownText(*modal);
        answered_ = modal;
        // The time-out starts afresh: with 5 seconds, a window answered at second 4 has until
        // second 9 to close.
        deadline_ = std::chrono::steady_clock::now() + timeout_;
        answer_(*modal);
    } else if (std::chrono::steady_clock::now() > deadline_) {
        timer_.stop();
        if (ifNoneShows_ == IfNoneShows::failAndEndLoops) {
            ADD_FAILURE() << "no modal window showed";
            QCoreApplication::exit(1);
        }
    }
}

ModalAnswer::Answer answerWithButton(const QString& label)
{
    return [label](QWidget& modal) {
        for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
            // The mnemonic marker is dropped from the copy of the text, so "&Yes" matches the
            // label "Yes".
            if (button->text().remove('&') == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                // Leaves the loop at once, as the click may have destroyed the window and the
                // buttons still in the list.
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toStdString() << " in \"" << modal.windowTitle().toStdString() << "\"";
    };
}

ModalAnswer::Answer answerWithKey(int key)
{
    return [key](QWidget& modal) {
        QWidget* focus = modal.focusWidget() ? modal.focusWidget() : &modal;
        QTest::keyClick(focus, Qt::Key(key));
    };
}

UnansweredModalGuard::UnansweredModalGuard(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(std::chrono::milliseconds(100));
}

void UnansweredModalGuard::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Any change of the active window, also to none, restarts the clock, so several short-lived
    // windows in a row do not add up to a time-out.
    if (modal != watched_) {
        watched_ = modal;
        openedAt_ = std::chrono::steady_clock::now();
    } else if (modal && std::chrono::steady_clock::now() - openedAt_ > timeout_) {
        ADD_FAILURE() << "unanswered modal window \"" << modal->windowTitle().toStdString() << "\"";
        modal->close();
    }
}
