#include "platform/IWindow.h"
#include "platform/EventDispatch.h"
#include "platform/IHandler.h"
#include "platform/PostedEvent.h"
#include "platform/WindowBridge.h"
#include "platform/WindowId.h"

#include <QCoreApplication>
#include <algorithm>

IWindow::IWindow() = default;

IWindow::~IWindow()
{
    *alive_ = false;
    for (IHandler* handler : handlers_)
        std::erase(handler->windows_, this);
    // The bridge goes before the widget: its end cuts the connection made by setAutoDeleteObject,
    // which would otherwise delete this object a second time.
    bridge_.reset();
    if (owned_ && widget_)
        delete widget_.data();
}

void IWindow::initialize(QWidget* widget, unsigned long id, IWindow* owner, bool owned)
{
    widget_ = widget;
    owned_ = owned;
    id_ = id;
    owner_ = owner;
    setWindowId(*widget, id);
    bridge_ = std::make_unique<WindowBridge>(*this);
    widget->installEventFilter(bridge_.get());
}

IWindow& IWindow::show(Boolean visible)
{
    if (widget_)
        widget_->setVisible(visible);
    return *this;
}

IWindow& IWindow::hide() { return show(false); }

IBase::Boolean IWindow::isVisible() const { return widget_ && widget_->isVisible(); }

IWindow& IWindow::setFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
    return *this;
}

IWindow& IWindow::setMinimumSize(int width, int height)
{
    if (widget_)
        widget_->setMinimumSize(width, height);
    return *this;
}

IWindow& IWindow::enableTabStop(Boolean tabStop)
{
    if (!widget_)
        return *this;
    // A widget with a focus proxy passes its focus on, so the policy belongs on the proxy.
    QWidget* control = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return *this;
}

IWindow& IWindow::enableGroup(Boolean group)
{
    if (widget_)
        setGroupMark(*widget_, group);
    return *this;
}

void IWindow::postEvent(IEvent::Type type, std::uint32_t parameter1, std::uint32_t parameter2) const
{
    // Qt takes ownership of the posted event and deletes it after delivery.
    if (widget_)
        QCoreApplication::postEvent(widget_, new PostedEvent(type, parameter1, parameter2));
}

IWindow& IWindow::setAutoDeleteObject(Boolean autoDelete)
{
    if (!widget_ || !bridge_)
        return *this;
    // Dropping the earlier connection first keeps repeated calls from leaving two, each deleting
    // this object.
    QObject::disconnect(widget_, &QObject::destroyed, bridge_.get(), nullptr);
    widget_->setAttribute(Qt::WA_DeleteOnClose, autoDelete);
    if (autoDelete)
        QObject::connect(widget_, &QObject::destroyed, bridge_.get(), [this] {
            // Qt tells before its guards know: the widget must not be deleted again.
            widget_ = nullptr;
            // This also destroys the bridge that the connection hangs on, so nothing may use the
            // object afterwards.
            delete this;
        });
    return *this;
}

IBase::Boolean IWindow::dispatch(IEvent& event)
{
    // Both copies outlive changes made by handlers: the flag can be read after the window is
    // destroyed, and the loop stays valid when the list changes. A handler attached meanwhile
    // waits for the next event.
    const std::shared_ptr<bool> alive = alive_;
    const std::vector<IHandler*> handlers = handlers_;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        // A handler may detach others, or destroy this window, on its way.
        if (!*alive)
            return true;
        if (std::find(handlers_.begin(), handlers_.end(), *it) == handlers_.end())
            continue;
        // Set before each handler, as dispatching the same event to another window changes it.
        event.setWindow(this);
        if ((*it)->dispatchHandlerEvent(event))
            return true;
    }
    // Counts as handled, so that no one goes on with a destroyed window.
    if (!*alive)
        return true;
    event.setWindow(this);
    return defaultProcessing(event);
}

IBase::Boolean IWindow::defaultProcessing(IEvent& event)
{
    // The owner runs its own handlers and default processing, so a command climbs from owner to
    // owner until one handles it or none is left.
    if (event.type() == IEvent::command && owner_)
        return owner_->dispatch(event);
    return false;
}

bool IWindow::filterQtEvent(QEvent& event)
{
    // The cast below is valid only for this event type.
    if (event.type() != PostedEvent::qtType())
        return false;
    const auto& posted = static_cast<const PostedEvent&>(event);
    IEvent windowEvent(this, posted.eventType, posted.parameter1, posted.parameter2);
    dispatchEvent(*this, windowEvent);
    // Consumed even if no handler answered.
    return true;
}

void IWindow::attach(IHandler* handler) { handlers_.push_back(handler); }

// Removes every entry of a handler attached more than once.
void IWindow::detach(IHandler* handler) { std::erase(handlers_, handler); }
