#pragma once
// A frame: the main window (title, menu, tool bars, information area and a
// client) or a dialog built from a dialog template.

#include "platform/IRectangle.h"
#include "platform/IResourceId.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

#include <QSize>

struct DialogTemplate;
class QEventLoop;
class QMainWindow;

class IFrameWindow : public IWindow {
public:
    enum FrameSource { noDialogResource = 0, dialogResource = 1, tryDialogResource = 2 };

    struct Style {};
    static Style defaultStyle() { return {}; }

    // A main frame. Close requests of every kind (close(), the title bar, the
    // session's request to end) reach the handlers as the system command
    // SC_CLOSE; the default processing of SC_CLOSE closes the frame, and a
    // frame without owner then ends the message loop.
    IFrameWindow(const IString& title, const IResourceId& id, const Style& style = defaultStyle());
    // A dialog frame from the template with this id, owned by owner: for
    // dialogResource the template must exist, for tryDialogResource a frame
    // without template is a plain frame titled with the string of the id.
    IFrameWindow(const IResourceId& id, IWindow* owner, FrameSource source = tryDialogResource);
    // A dialog frame from a template that is not in the resources.
    IFrameWindow(const DialogTemplate& dialog, IWindow* owner);
    ~IFrameWindow() override;

    IFrameWindow& setIcon(const IResourceId& iconId);
    IFrameWindow& setClient(IWindow* client);
    IWindow* client() const { return client_; }

    IWindow& show(Boolean visible = true) override;
    IWindow& setFocus() override;
    // Asks for the close as the title bar does: SC_CLOSE to the handlers.
    IFrameWindow& close();

    // Runs the frame modal to its owner until it is dismissed; returns the result.
    unsigned long showModally();
    IFrameWindow& dismiss(unsigned long result);
    unsigned long result() const { return result_; }

    IFrameWindow& minimize();
    IFrameWindow& restore();
    Boolean isMinimized() const;

    // The whole frame, decorations included, in desktop pixels.
    IRectangle rect() const;
    IFrameWindow& moveSizeTo(const IRectangle& rectangle);
    // The whole frame's upper left corner; the size stays.
    IFrameWindow& moveTo(int left, int top);
    // The whole frame's size; the position stays the platform's.
    IFrameWindow& sizeTo(int width, int height);

    QMainWindow* mainWindow() const;

protected:
    IFrameWindow& tryToLoadDialog(const IResourceId& id, IWindow* parent, IWindow* owner, FrameSource source);

    Boolean defaultProcessing(IEvent& event) override;
    bool filterQtEvent(QEvent& event) override;

private:
    void createFrame(const IString& title, unsigned long id, IWindow* owner);
    void setDefaultFirstSize();
    void loadDialog(const DialogTemplate& dialog, IWindow* owner);
    void closeNow();
    void placeOverOwner();

    IWindow* client_ = nullptr;
    bool isDialog_ = false;
    bool closingNow_ = false;
    bool answeringCloseEvent_ = false;
    bool closeEventAccepted_ = false;
    bool placed_ = false;
    // A frame size asked for before the first showing, when the decorations are not known yet.
    QSize sizeBeforeShowing_;
    unsigned long result_ = 0;
    QEventLoop* modalLoop_ = nullptr;
};
