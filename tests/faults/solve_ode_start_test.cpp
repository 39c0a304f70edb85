/*
 * Puts its own pthread_create in front of the system's, so that one thread start can be made to
 * fail, and checks that the Solve ODE command reports this and leaves the window usable. The test
 * sets refuseNextThread just before the command, and the replacement clears it as it refuses. A
 * cleared flag therefore proves that a thread was asked for.
 */
#include "tests/gui/command_driver.h"
#include "tests/gui/main_window_driver.h"
#include "tests/support/ModalAnswer.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define UNDER_SANITIZER
#endif
#endif

// The system refuses the next thread the process asks for. An address-space
// limit would do the same, but Qt's painting threads then wait for good.
std::atomic<bool> refuseNextThread{false};

}  // namespace

#ifndef UNDER_SANITIZER
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) noexcept
{
    // The exchange tests and clears in one step, so of several threads started at once only one is
    // refused.
    if (refuseNextThread.exchange(false))
        return EAGAIN;
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // RTLD_NEXT looks past this definition to the next one; a plain call by name would come
    // straight back here. The lookup is done once and kept.
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return create(thread, attributes, run, argument);
}
#endif

namespace {

class SolveOdeStart : public MainWindowTest {};

TEST_F(SolveOdeStart, WithoutAThreadSaysSoAndKeepsTheProgramGoing)
{
#ifdef UNDER_SANITIZER
    GTEST_SKIP() << "the sanitizers define pthread_create themselves";
#endif
    const QString block = "{\ny1\n}";
    setEditText(*window, block, 2);
    const ModalAnswer box(answerWithButton("OK"));
    refuseNextThread = true;
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    ASSERT_FALSE(refuseNextThread) << "the command asked for no thread";
    EXPECT_TRUE(box.seen());
    EXPECT_EQ(box.title(), "Error");
    EXPECT_EQ(box.text(), "Cannot start Solve ODE");
    EXPECT_FALSE(window->isSolvingOde()) << "a close would wait for it";
    EXPECT_EQ(edit.toPlainText().toStdString(), block.toStdString());
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
