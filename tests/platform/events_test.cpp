/*
 * Checks how events travel from a window to the handlers attached to it, and how they end a
 * message loop. RecordingHandler funnels both kinds of command into one function that logs its
 * name, so a test reads the order of delivery from the fixture's log. A posted event waits in the
 * queue until a test calls deliverPostedEvents() or runs processMsgs(), whereas a close request
 * reaches the handlers at once. The later tests build on that: they throw from handlers, refuse or
 * allow a close, and watch whether the loop ends or runs on.
 */
#include "platform/ICommandHandler.h"
#include "platform/IException.h"
#include "platform/IFrameWindow.h"
#include "platform/IThread.h"
#include "platform/IToolBar.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QMainWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Answers with a fixed Boolean and writes what it saw into a shared log.
class RecordingHandler : public ICommandHandler {
public:
    // The handler keeps a reference to the log, so the log must outlive it. The fixture's log
    // does, because a test's local handlers are destroyed before the fixture.
    RecordingHandler(std::string name, std::vector<std::string>& log, Boolean answer = false)
        : name_(std::move(name)), log_(log), answer_(answer)
    {
    }

    // Runs inside the delivery of the event, so it may close the frame, post further events or
    // throw. Left empty, it is skipped.
    std::function<void(ICommandEvent&)> onCommand;
    // Holds the last event only: a close request that follows a command overwrites the command's
    // id.
    unsigned long lastId = 0;
    bool lastWasSystem = false;

protected:
    Boolean command(ICommandEvent& event) override { return record(event); }
    Boolean systemCommand(ICommandEvent& event) override { return record(event); }

private:
    Boolean record(ICommandEvent& event)
    {
        // The name and the id are stored before the callback runs, so they are there even if the
        // callback throws or sends another event to this same handler.
        log_.push_back(name_);
        lastId = event.commandId();
        lastWasSystem = event.type() == IEvent::systemCommand;
        if (onCommand)
            onCommand(event);
        // The answer is fixed at construction, whatever the callback did: true ends the event
        // here, false passes it on to the handler attached before this one.
        return answer_;
    }

    std::string name_;
    std::vector<std::string>& log_;
    Boolean answer_;
};

// Delivers what is in the queue now, without running a message loop, so a test can go on directly
// to its checks.
void deliverPostedEvents() { QCoreApplication::sendPostedEvents(); }

class HandlerFixture : public testing::Test {
protected:
    IFrameWindow frame{"Events", WND_MAIN};
    std::vector<std::string> log;
};

TEST_F(HandlerFixture, MostRecentlyAttachedHandlerIsAskedFirstAndTrueEndsTheEvent)
{
    // Only the middle handler answers true. The event therefore goes to third, which declines,
    // then to second, which ends it; first must not appear in the log.
    RecordingHandler first("first", log), second("second", log, true), third("third", log);
    first.handleEventsFor(&frame);
    second.handleEventsFor(&frame);
    third.handleEventsFor(&frame);

    frame.postEvent(IEvent::command, CMD_CALCULATE);
    deliverPostedEvents();

    EXPECT_EQ(log, (std::vector<std::string>{"third", "second"}));
}

TEST_F(HandlerFixture, FalsePassesTheEventToEveryHandlerInTurn)
{
    RecordingHandler first("first", log), second("second", log);
    first.handleEventsFor(&frame);
    second.handleEventsFor(&frame);

    frame.postEvent(IEvent::command, CMD_CALCULATE);
    deliverPostedEvents();

    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST_F(HandlerFixture, DetachedAndDestroyedHandlersSeeNothing)
{
    RecordingHandler kept("kept", log);
    kept.handleEventsFor(&frame);
    {
        // Goes out of scope while still attached, before the event is posted. Its destruction
        // alone must take it off the frame's handlers, or the delivery would reach a dead object.
        RecordingHandler destroyed("destroyed", log);
        destroyed.handleEventsFor(&frame);
    }
    RecordingHandler detached("detached", log);
    detached.handleEventsFor(&frame).stopHandlingEventsFor(&frame);

    frame.postEvent(IEvent::command, CMD_CALCULATE);
    deliverPostedEvents();

    EXPECT_EQ(log, std::vector<std::string>{"kept"});
}

TEST_F(HandlerFixture, OneHandlerServesSeveralWindows)
{
    IToolBar toolBar(WND_TOOLBAR, &frame);
    RecordingHandler handler("handler", log, true);
    handler.handleEventsFor(&frame).handleEventsFor(&toolBar);
    std::vector<IWindow*> windows;
    // Records the window the event names, since one handler's log would show the same name twice
    // and could not tell the two sources apart.
    handler.onCommand = [&windows](ICommandEvent& event) { windows.push_back(event.window()); };

    frame.postEvent(IEvent::command, CMD_CUT);
    toolBar.postEvent(IEvent::command, CMD_COPY);
    // One call delivers both events, in the order they were posted, although they went to
    // different windows.
    deliverPostedEvents();

    EXPECT_EQ(windows, (std::vector<IWindow*>{&frame, &toolBar}));
}

struct CommandParameter {
    const char* name;
    IEvent::Type type;
    std::uint32_t parameter1;
    unsigned long id;
};

void PrintTo(const CommandParameter& row, std::ostream* out) { *out << row.name; }

class CommandIdTest : public HandlerFixture, public testing::WithParamInterface<CommandParameter> {};

// Both the id and the kind of event must survive the trip, so each row also checks which of the
// two handler functions was called.
TEST_P(CommandIdTest, IdIsTheLowSixteenBitsOfTheFirstParameterTakenUnsigned)
{
    RecordingHandler handler("handler", log, true);
    handler.handleEventsFor(&frame);

    frame.postEvent(GetParam().type, GetParam().parameter1);
    deliverPostedEvents();

    EXPECT_EQ(handler.lastId, GetParam().id);
    EXPECT_EQ(handler.lastWasSystem, GetParam().type == IEvent::systemCommand);
}

// The id is the parameter masked with 0xFFFF. 0xFFFFFFFF gives 0xFFFF, that is 65535 and not -1;
// 0x00018004 loses its upper half and leaves 0x8004, which must equal SC_CLOSE.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandIdTest,
    testing::Values(CommandParameter{"plainCommand", IEvent::command, CMD_CALCULATE, CMD_CALCULATE},
                    CommandParameter{"highBitsIgnored", IEvent::command, 0xABCD0000u | CMD_ABOUT, CMD_ABOUT},
                    CommandParameter{"allBitsSet", IEvent::command, 0xFFFFFFFFu, 0xFFFFu},
                    CommandParameter{"closeSystemCommand", IEvent::systemCommand, 0x00018004u, SC_CLOSE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlerFixture, PostedCommandArrivesLaterThroughTheMessageLoop)
{
    RecordingHandler handler("handler", log);
    handler.handleEventsFor(&frame);
    unsigned long commandSeen = 0;
    // frame.close() comes back to this handler as a system command while the callback is still
    // running. The type check stops that second event from calling close() again and from
    // overwriting commandSeen.
    handler.onCommand = [this, &commandSeen](ICommandEvent& event) {
        if (event.type() != IEvent::systemCommand) {
            commandSeen = event.commandId();
            frame.close();
        }
    };

    frame.show();
    frame.postEvent(IEvent::command, CMD_ABOUT, 0);
    // Nothing may arrive during postEvent() itself; the handler first hears of the command inside
    // processMsgs().
    EXPECT_TRUE(log.empty());
    IThread::current().processMsgs();

    EXPECT_EQ(commandSeen, unsigned(CMD_ABOUT));
    EXPECT_TRUE(handler.lastWasSystem) << "then the close request";
    EXPECT_FALSE(frame.isVisible()) << "the unhandled close ended the frame and the loop";
}

class Boom : public IException {
public:
    using IException::IException;
};

TEST_F(HandlerFixture, ExceptionInAHandlerEndsTheLoopAndComesOutOfProcessMsgs)
{
    RecordingHandler handler("handler", log, true);
    handler.handleEventsFor(&frame);
    handler.onCommand = [](ICommandEvent& event) {
        if (event.type() != IEvent::systemCommand)
            throw Boom("handler failed");
    };

    frame.show();
    frame.postEvent(IEvent::command, CMD_CALCULATE);
    try {
        // The exception has to cross the message loop and come out of this call. A normal return
        // would skip the catch block, hence the explicit failure after it.
        IThread::current().processMsgs();
        ADD_FAILURE() << "processMsgs returned normally";
    } catch (const IException& exception) {
        EXPECT_STREQ(exception.text(0), "handler failed");
    }
    // The frame is still open, so it was the exception that ended the loop and not a close.
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(HandlerFixture, ExceptionInAModalDialogUnwindsThroughTheCodeThatRanIt)
{
    bool continuedAfterDialog = false;
    RecordingHandler handler("handler", log, true);
    handler.handleEventsFor(&frame);
    handler.onCommand = [this, &continuedAfterDialog](ICommandEvent& event) {
        if (event.type() == IEvent::systemCommand)
            return;
        // The dialog lives inside the callback of the main frame's handler, so the exception
        // destroys it, its handler and its log while unwinding.
        IFrameWindow dialog(IResourceId(4144), &frame, IFrameWindow::noDialogResource);
        std::vector<std::string> dialogLog;
        RecordingHandler dialogHandler("dialog", dialogLog, true);
        dialogHandler.handleEventsFor(&dialog);
        dialogHandler.onCommand = [](ICommandEvent&) { throw Boom("inside the dialog"); };
        // Posted before the dialog is shown, so that the modal loop inside showModally() delivers
        // it. The throw then leaves two loops: first the dialog's, then the one of the outer
        // processMsgs().
        dialog.postEvent(IEvent::command, 1);
        dialog.showModally();
        continuedAfterDialog = true;
    };

    frame.show();
    frame.postEvent(IEvent::command, CMD_INTEGRATION);
    // Expects Boom itself, not just IException: the type thrown must survive both loops.
    EXPECT_THROW(IThread::current().processMsgs(), Boom);
    EXPECT_FALSE(continuedAfterDialog);
}

// One way of asking a frame to close. A request must have delivered its event by the time it
// returns, because the tests check the outcome right after it.
struct CloseRequest {
    const char* name;
    std::function<void(IFrameWindow&)> request;
};

void PrintTo(const CloseRequest& row, std::ostream* out) { *out << row.name; }

class CloseRequestTest : public HandlerFixture, public testing::WithParamInterface<CloseRequest> {};

TEST_P(CloseRequestTest, ReachesTheHandlerAsSystemCommandCloseAndTrueKeepsTheFrameOpen)
{
    RecordingHandler handler("confirmation", log, true);
    handler.handleEventsFor(&frame);
    frame.show();

    GetParam().request(frame);

    // Exactly one entry: a single request must not ask the handler twice, which a user would see
    // as two confirmations.
    EXPECT_EQ(log, std::vector<std::string>{"confirmation"});
    EXPECT_TRUE(handler.lastWasSystem);
    EXPECT_EQ(handler.lastId, unsigned(SC_CLOSE));
    EXPECT_TRUE(frame.isVisible());
}

TEST_P(CloseRequestTest, UnansweredCloseClosesTheFrameAndEndsTheLoop)
{
    // The answer false leaves the close to the frame's own default, which hides it and ends the
    // loop.
    RecordingHandler handler("confirmation", log, false);
    handler.handleEventsFor(&frame);
    frame.show();

    GetParam().request(frame);

    EXPECT_FALSE(frame.isVisible());
    // The loop was told to end before it ran, so it returns at once.
    IThread::current().processMsgs();
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseRequestTest,
                         testing::Values(CloseRequest{"closeOperation", [](IFrameWindow& frame) { frame.close(); }},
                                         CloseRequest{"titleBarClose",
                                                      [](IFrameWindow& frame) { frame.widget()->close(); }},
                                         CloseRequest{"postedSystemCommand",
                                                      [](IFrameWindow& frame) {
                                                          // Unlike the two direct requests, this one only
                                                          // queues the event, so it has to deliver it before
                                                          // returning.
                                                          frame.postEvent(IEvent::systemCommand, SC_CLOSE);
                                                          deliverPostedEvents();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reports its own destruction through a flag that belongs to the test, since the object can no
// longer be asked once it has deleted itself.
class Tracked : public IFrameWindow {
public:
    Tracked(IWindow* owner, bool& destroyed)
        : IFrameWindow(IResourceId(4144), owner, noDialogResource), destroyed_(destroyed)
    {
    }
    ~Tracked() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

TEST_F(HandlerFixture, AutoDeletedFrameDeletesItselfWhenClosed)
{
    bool destroyed = false;
    // Nothing in the test deletes this window: after setAutoDeleteObject() the close does, and the
    // pointer must not be used afterwards.
    auto* window = new Tracked(&frame, destroyed);
    window->setAutoDeleteObject();
    window->show();

    window->close();
    // Qt holds back deferred deletions from a plain sendPostedEvents() call made outside an event
    // loop, so they are requested by their type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(destroyed);
}

TEST_F(HandlerFixture, ClosingAnOwnedFrameLeavesTheLoopRunning)
{
    IFrameWindow owned(IResourceId(4144), &frame, IFrameWindow::noDialogResource);
    RecordingHandler handler("main", log);
    handler.handleEventsFor(&frame);
    bool loopRanOn = false;
    // CMD_CUT closes the owned frame and then posts CMD_COPY, which can arrive only if the loop is
    // still running. CMD_COPY closes the main frame, without which processMsgs() would not return.
    handler.onCommand = [this, &owned, &loopRanOn](ICommandEvent& event) {
        if (event.commandId() == CMD_CUT) {
            owned.close();
            frame.postEvent(IEvent::command, CMD_COPY);
        } else if (event.commandId() == CMD_COPY) {
            loopRanOn = true;
            frame.close();
        }
    };
    frame.show();
    owned.show();
    frame.postEvent(IEvent::command, CMD_CUT);
    IThread::current().processMsgs();

    EXPECT_FALSE(owned.isVisible());
    EXPECT_TRUE(loopRanOn);
}

}  // namespace
