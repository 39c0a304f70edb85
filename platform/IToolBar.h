#pragma once
// A tool bar on one side of its frame's client. Command events of its buttons
// reach the tool bar's handlers, then the frame's.

#include "platform/IString.h"
#include "platform/IWindow.h"

class IFrameWindow;
class IToolBarButton;
class QToolBar;

class IToolBar : public IWindow {
public:
    // A fixed type, so that a number outside the names is a value too.
    enum Location : int { aboveClient = 0, belowClient = 1, leftOfClient = 2, rightOfClient = 3 };

    struct Style {};
    static Style defaultStyle() { return {}; }

    IToolBar(unsigned long id, IFrameWindow* owner, Location location = aboveClient, Boolean groupWithPreceding = false,
             const Style& style = defaultStyle());

    IToolBar& setFloatingTitle(const IString& title);
    // newGroup puts a separator before the button, except before the first.
    IToolBar& addAsLast(IToolBarButton* button, Boolean newGroup = false);

    // Locations outside 0 to 3 leave the tool bar where it is.
    IToolBar& setLocation(Location location);
    Location location() const;

private:
    QToolBar* toolBar() const;

    IFrameWindow* frame_;
};
