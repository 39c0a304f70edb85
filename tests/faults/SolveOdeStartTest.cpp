/*
 * Checks that the program survives when the system refuses the thread for Solve ODE: an error box
 * appears, the text stays and the window remains open. NoRoomForAThread lowers the address-space
 * limit for the length of a block and restores it at the end.
 */
#include "tests/gui/CommandDriver.h"
#include "tests/gui/MainWindowDriver.h"
#include "tests/support/ModalAnswer.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <fstream>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define UNDER_SANITIZER
#endif
#endif

// Leaves the process room for half a thread stack more than it has mapped
// now, so that the system refuses the next thread while small allocations
// (the box that reports it) still succeed.
class NoRoomForAThread {
public:
    NoRoomForAThread()
    {
        getrlimit(RLIMIT_AS, &before);
        pthread_attr_t attributes;
        std::size_t stackSize = 0;
        // The default attributes give the stack size that a thread started without its own setting
        // asks for.
        pthread_getattr_default_np(&attributes);
        pthread_attr_getstacksize(&attributes, &stackSize);
        pthread_attr_destroy(&attributes);
        std::size_t mappedPages = 0;
        std::ifstream("/proc/self/statm") >> mappedPages;
        rlimit limited = before;
        // The first number in statm counts mapped pages, hence the page size. With a stack of 8
        // MiB this leaves 4 MiB.
        limited.rlim_cur = mappedPages * sysconf(_SC_PAGESIZE) + stackSize / 2;
        setrlimit(RLIMIT_AS, &limited);
    }
    NoRoomForAThread(const NoRoomForAThread&) = delete;
    NoRoomForAThread& operator=(const NoRoomForAThread&) = delete;
    ~NoRoomForAThread() { setrlimit(RLIMIT_AS, &before); }

private:
    rlimit before{};
};

class SolveOdeStart : public MainWindowTest {};

TEST_F(SolveOdeStart, WithoutAThreadSaysSoAndKeepsTheProgramGoing)
{
#ifdef UNDER_SANITIZER
    GTEST_SKIP() << "the sanitizers map far more than an address-space limit allows";
#endif
    const QString block = "{\ny1\n}";
    setEditText(*window, block, 2);
    const ModalAnswer box(answerWithButton("OK"));
    {
        // The inner block ends the limit before the checks, which may need memory themselves.
        const NoRoomForAThread limit;
        giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    }
    EXPECT_TRUE(box.seen());
    EXPECT_EQ(box.title(), "Error");
    EXPECT_EQ(box.text(), "Cannot start Solve ODE");
    EXPECT_FALSE(window->isSolvingOde()) << "a close would wait for it";
    EXPECT_EQ(edit.toPlainText().toStdString(), block.toStdString());
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
