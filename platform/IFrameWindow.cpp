/*
 * Builds main windows and dialogs on a QMainWindow and turns the different ways of closing them
 * into one request. close(), Qt's close event and the session's end become SC_CLOSE events; one
 * that no handler takes reaches defaultProcessing, which ends in closeNow, for a dialog by way of
 * dismiss. showModally runs a nested event loop that closeNow quits, and result_ carries the
 * answer back to the caller. Two flags, closingNow_ and answeringCloseEvent_, tell a close that
 * the frame started itself from one that Qt is asking about.
 */
#include "platform/IFrameWindow.h"
#include "platform/DialogLoader.h"
#include "platform/EventDispatch.h"
#include "platform/ICommandEvent.h"
#include "platform/IThread.h"
#include "platform/NewControl.h"
#include "platform/PixmapLoader.h"
#include "platform/ResourceLookup.h"
#include "platform/ResourceStore.h"
#include "platform/TextConversion.h"
#include "platform/WindowId.h"
#include "resources/SystemIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <utility>

IFrameWindow::IFrameWindow(const IString& title, const IResourceId& id, const Style&)
{
    createFrame(title, id.id(), nullptr);
    setDefaultFirstSize();
#ifndef QT_NO_SESSIONMANAGER
    // The widget is the connection's context object, so the connection ends with it.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, widget(), [this](QSessionManager& manager) {
        if (!manager.allowsInteraction())
            return;
        IEvent closeRequest(this, IEvent::systemCommand, SC_CLOSE);
        dispatchEvent(*this, closeRequest);
        // A frame still visible here has refused to close, so the end of the session is cancelled.
        // release() then gives back the interaction that allowsInteraction() granted.
        if (isVisible())
            manager.cancel();
        manager.release();
    });
#endif
}

IFrameWindow::IFrameWindow(const IResourceId& id, IWindow* owner, FrameSource source)
{
    tryToLoadDialog(id, nullptr, owner, source);
}

IFrameWindow::IFrameWindow(const DialogTemplate& dialog, IWindow* owner) { loadDialog(dialog, owner); }

IFrameWindow::~IFrameWindow()
{
    if (modalLoop_)
        modalLoop_->quit();
}

IFrameWindow& IFrameWindow::tryToLoadDialog(const IResourceId& id, IWindow*, IWindow* owner, FrameSource source)
{
    // With tryDialogResource a failed lookup is no error: the null pointer leads to createFrame
    // below.
    const DialogTemplate* dialog = source == noDialogResource ? nullptr : findDialogResource(id.id());
    if (source == dialogResource)
        loadDialog(requireResource(dialog, "Dialog template", id.id()), owner);
    else if (dialog)
        loadDialog(*dialog, owner);
    else
        createFrame(findStringResource(id.id()), id.id(), owner);
    return *this;
}

void IFrameWindow::createFrame(const IString& title, unsigned long id, IWindow* owner)
{
    // Qt::Window keeps the frame a separate window although it has the owner's window as parent.
    auto* frame = new QMainWindow(owner ? owner->widget()->window() : nullptr, Qt::Window);
    frame->setWindowTitle(toQString(title));
    initialize(frame, id, owner);
}

// As a desktop shell places a new main window: a good part of the screen,
// enough for the whole menu bar.
void IFrameWindow::setDefaultFirstSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize available = screen->availableSize();
    // 60 percent of the screen, at least 640 x 480, but not beyond the available area: 1920 x 1080
    // gives 1152 x 648, while 1000 x 700 would give 600 x 420 and is raised to 640 x 480.
    const QSize wanted = (available * 0.6).expandedTo(QSize(640, 480)).boundedTo(available);
    widget()->resize(wanted);
}

void IFrameWindow::loadDialog(const DialogTemplate& dialog, IWindow* owner)
{
    // CustomizeWindowHint drops the default decorations, so a dialog gets just those named here,
    // without minimize or maximize buttons.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                  | Qt::WindowCloseButtonHint;
    auto* frame = new QMainWindow(owner ? owner->widget()->window() : nullptr, flags);
    frame->setWindowTitle(storedText(dialog.title));
    auto* client = new QWidget(frame);
    frame->setCentralWidget(client);
    buildDialog(dialog, *client);
    // The layout now dictates the frame's size, so the user cannot resize a dialog.
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    isDialog_ = true;
    initialize(frame, dialog.id, owner);
    // The buttons exist only after buildDialog. Their presses come to this frame under the
    // button's id, which defaultProcessing uses as the dialog's result if no handler takes the
    // command.
    for (QPushButton* button : client->findChildren<QPushButton*>())
        sendPresses(*button, windowId(*button), *this);
}

IFrameWindow& IFrameWindow::setIcon(const IResourceId& iconId)
{
    const QPixmap icon = pixmapResource(iconId.id());
    if (!icon.isNull())
        widget()->setWindowIcon(QIcon(icon));
    return *this;
}

IFrameWindow& IFrameWindow::setClient(IWindow* client)
{
    QMainWindow* frame = mainWindow();
    // QMainWindow would delete the former client, which belongs to its own object.
    if (QWidget* former = frame->takeCentralWidget()) {
        // The former client stays a hidden child of the frame, so its object keeps a valid widget
        // and can be set as client again.
        former->hide();
        former->setParent(frame);
    }
    client_ = client;
    if (client)
        frame->setCentralWidget(client->widget());
    return *this;
}

IWindow& IFrameWindow::show(Boolean visible)
{
    // Placed before it shows, so that the frame does not appear elsewhere first and then jump.
    if (visible)
        placeOverOwner();
    return IWindow::show(visible);
}

IWindow& IFrameWindow::setFocus()
{
    widget()->activateWindow();
    // A dialog passes the focus on to its first tab stop, as the keyboard reaches it.
    if (isDialog_) {
        QWidget* frame = widget();
        // The focus chain is a ring, so coming back to the frame means that no control qualified.
        for (QWidget* control = frame->nextInFocusChain(); control && control != frame;
             control = control->nextInFocusChain()) {
            // isVisibleTo(frame) also holds for controls of a dialog that is not shown yet, where
            // isVisible() would be false.
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(frame)) {
                control->setFocus(Qt::TabFocusReason);
                return *this;
            }
        }
    }
    return IWindow::setFocus();
}

IFrameWindow& IFrameWindow::close()
{
    // This is only a request: a handler that returns true for it keeps the frame open.
    IEvent closeRequest(this, IEvent::systemCommand, SC_CLOSE);
    dispatchTo(*this, closeRequest);
    return *this;
}

unsigned long IFrameWindow::showModally()
{
    // With an owner only that window and those above it are blocked; without one, all windows of
    // the application are.
    widget()->setWindowModality(owner() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop lives on this stack frame, so closeNow must not find its address after the return.
    modalLoop_ = nullptr;
    // An exception kept by deferException while the loop ran comes out here, and then no result is
    // returned.
    IThread::current().rethrowDeferredException();
    return result_;
}

IFrameWindow& IFrameWindow::dismiss(unsigned long result)
{
    // Stored before closing, so that showModally finds it once its loop has ended.
    result_ = result;
    closeNow();
    return *this;
}

IFrameWindow& IFrameWindow::minimize()
{
    widget()->showMinimized();
    return *this;
}

IFrameWindow& IFrameWindow::restore()
{
    widget()->showNormal();
    return *this;
}

IBase::Boolean IFrameWindow::isMinimized() const { return widget()->isMinimized(); }

IRectangle IFrameWindow::rect() const
{
    const QRect frame = widget()->frameGeometry();
    // QRect::right() is left + width - 1, so the edges are computed from the width and height:
    // left 100 and width 300 give right 400.
    return IRectangle(frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height());
}

IFrameWindow& IFrameWindow::moveSizeTo(const IRectangle& rectangle)
{
    moveTo(rectangle.left(), rectangle.top());
    return sizeTo(rectangle.width(), rectangle.height());
}

IFrameWindow& IFrameWindow::moveTo(int left, int top)
{
    widget()->move(left, top);
    return *this;
}

IFrameWindow& IFrameWindow::sizeTo(int width, int height)
{
    QWidget* frame = widget();
    // Qt's resize() sets the size without decorations, so their share is subtracted: 800 x 600
    // with decorations of 10 x 30 resizes to 790 x 570.
    const QSize decoration = frame->frameGeometry().size() - frame->geometry().size();
    frame->resize(std::max(1, width - decoration.width()), std::max(1, height - decoration.height()));
    // Before the frame is visible the decorations may still count as 0, so the wanted size is kept
    // for the Show event. An invalid QSize means that none is waiting.
    sizeBeforeShowing_ = frame->isVisible() ? QSize() : QSize(width, height);
    return *this;
}

QMainWindow* IFrameWindow::mainWindow() const { return static_cast<QMainWindow*>(widget()); }

IBase::Boolean IFrameWindow::defaultProcessing(IEvent& event)
{
    switch (event.type()) {
    case IEvent::systemCommand:
        if (ICommandEvent(event).commandId() != SC_CLOSE)
            return false;
        // Closing a dialog by its title bar counts as pressing Cancel.
        if (isDialog_) {
            dismiss(PB_CANCEL);
        } else {
            closeNow();
            if (!owner())
                IThread::current().stopProcessingMsgs();
        }
        return true;
    case IEvent::command:
        // A dialog ends with the id of a push button that no handler took.
        if (!isDialog_)
            return false;
        dismiss(ICommandEvent(event).commandId());
        return true;
    case IEvent::menuShowing:
        // Without a client the event stays unprocessed.
        return client_ && dispatchTo(*client_, event);
    case IEvent::selection:
        break;
    }
    return false;
}

bool IFrameWindow::filterQtEvent(QEvent& event)
{
    if (event.type() == QEvent::Show && sizeBeforeShowing_.isValid()) {
        // The exchange clears the stored size, so a later Show event does not undo a resize by the
        // user.
        const QSize size = std::exchange(sizeBeforeShowing_, QSize());
        sizeTo(size.width(), size.height());
    }
    // While closingNow_ is set the Close event comes from closeNow itself and passes on without
    // asking the handlers a second time.
    if (event.type() == QEvent::Close && !closingNow_) {
        // During this dispatch closeNow only records its consent in closeEventAccepted_, because
        // calling widget()->close() would start a close inside the one being answered.
        answeringCloseEvent_ = true;
        closeEventAccepted_ = false;
        IEvent closeRequest(this, IEvent::systemCommand, SC_CLOSE);
        dispatchEvent(*this, closeRequest);
        answeringCloseEvent_ = false;
        // A close that the default processing allowed goes on as Qt's own.
        event.setAccepted(closeEventAccepted_);
        // True stops a refused close here; false lets Qt carry out an accepted one.
        return !closeEventAccepted_;
    }
    if (event.type() == QEvent::KeyPress && isDialog_) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key == Qt::Key_Escape) {
            // Escape arrives as the command of a Cancel button, not as SC_CLOSE, so handlers for
            // that button see it too.
            IEvent cancel(this, IEvent::command, PB_CANCEL);
            dispatchEvent(*this, cancel);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A QMainWindow lacks QDialog's handling of Return, so the default button is looked up
            // and clicked here. If none is enabled, the key goes on to IWindow.
            for (QPushButton* button : widget()->findChildren<QPushButton*>()) {
                if (button->isDefault() && button->isEnabled()) {
                    button->click();
                    return true;
                }
            }
        }
    }
    return IWindow::filterQtEvent(event);
}

void IFrameWindow::closeNow()
{
    if (answeringCloseEvent_) {
        closeEventAccepted_ = true;
    } else {
        closingNow_ = true;
        widget()->close();
        closingNow_ = false;
    }
    // Needed on both paths, since closing the window does not end the loop in showModally.
    if (modalLoop_)
        modalLoop_->quit();
}

void IFrameWindow::placeOverOwner()
{
    // Only the first showing places the frame; later ones keep the position the user gave it.
    if (placed_ || !owner() || !owner()->widget())
        return;
    placed_ = true;
    QWidget* frame = widget();
    // Centring needs the final size, which the layout may not have set before the first showing.
    frame->adjustSize();
    const QRect ownerFrame = owner()->widget()->window()->frameGeometry();
    // An owner centred at (500, 400) and a frame of 300 x 200 give the upper left corner (350,
    // 300).
    frame->move(ownerFrame.center() - QPoint(frame->width() / 2, frame->height() / 2));
}
