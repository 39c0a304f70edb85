#pragma once
// A window of the layer: a Qt widget with an id, a parent and an owner, and
// the handlers attached to it.

#include "platform/IBase.h"
#include "platform/IEvent.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class IHandler;
class QEvent;
class WindowBridge;

class IWindow : public IBase {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow();

    // The owner that stands for the desktop: no window.
    static IWindow* desktopWindow() { return nullptr; }

    unsigned long id() const { return id_; }
    IWindow* owner() const { return owner_; }

    virtual IWindow& show(Boolean visible = true);
    IWindow& hide();
    Boolean isVisible() const;
    virtual IWindow& setFocus();

    // Layouts make the window at least this large.
    IWindow& setMinimumSize(int width, int height);
    // Tab stops are reached with the Tab key; a group mark starts a group of controls.
    IWindow& enableTabStop(Boolean tabStop = true);
    IWindow& enableGroup(Boolean group = true);

    // Queues the event; the message loop delivers it later. Safe from any thread.
    void postEvent(IEvent::Type type, std::uint32_t parameter1 = 0, std::uint32_t parameter2 = 0) const;

    // The object deletes itself when its Qt window is destroyed (for frames:
    // when they are closed or dismissed).
    IWindow& setAutoDeleteObject(Boolean autoDelete = true);

    QWidget* widget() const { return widget_; }

protected:
    IWindow();
    // Takes the widget over; owned decides whether this object deletes it.
    void initialize(QWidget* widget, unsigned long id, IWindow* owner, bool owned = true);

    // After the handlers: the window's own answer. By default command events
    // go on to the owner.
    virtual Boolean defaultProcessing(IEvent& event);
    // Qt events of the widget before the widget sees them; true consumes.
    virtual bool filterQtEvent(QEvent& event);
    // Handlers, then default processing, of another window.
    static Boolean dispatchTo(IWindow& window, IEvent& event) { return window.dispatch(event); }

private:
    friend class IHandler;
    friend class WindowBridge;
    friend void dispatchEvent(IWindow& window, IEvent& event);

    Boolean dispatch(IEvent& event);
    void attach(IHandler* handler);
    void detach(IHandler* handler);

    QPointer<QWidget> widget_;
    bool owned_ = true;
    unsigned long id_ = 0;
    IWindow* owner_ = nullptr;
    std::vector<IHandler*> handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<WindowBridge> bridge_;
};
