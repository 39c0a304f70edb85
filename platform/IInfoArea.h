#pragma once
// The information line at the bottom of a frame: the long text (string id
// plus the offset) of the item or submenu highlighted in an open menu, nothing
// for an item without such a string, and the default text otherwise.

#include "platform/IString.h"
#include "platform/IWindow.h"

class IFrameWindow;

class IInfoArea : public IWindow {
public:
    IInfoArea(IFrameWindow* frame, unsigned long id = 0);

    IInfoArea& setStringTableOffset(long offset);
    IInfoArea& setDefaultText(const IString& text);
    IInfoArea& setText(const IString& text);
    IString text() const;
    // Shows the long text of this id (the id plus the offset), or nothing when
    // the id has none.
    IInfoArea& showTextFor(unsigned long id);
    IInfoArea& showDefaultText();

private:
    void connectMenus(IFrameWindow& frame);

    long offset_ = 0;
    IString defaultText_;
};
