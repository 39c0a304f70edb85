#pragma once
// Fly-over help for the controls of the windows it is attached to: while the
// mouse is over a control, its short text (the string with its id) shows in
// the fly text window at once and its long text (id plus the offset) in the
// long-text window; elsewhere the fly text hides and the default text shows.

#include "platform/IHandler.h"
#include "platform/IResourceId.h"

#include <memory>

class FlyOverFilter;
class IFlyText;
class IInfoArea;
class QWidget;

class IFlyOverHelpHandler : public IHandler {
public:
    // Texts show at once; the two delays are not used. The two windows may
    // still be under construction: they are first used by setDefaultText.
    IFlyOverHelpHandler(IFlyText* flyText, IInfoArea* longText, unsigned long initialDelay, unsigned long delay);
    ~IFlyOverHelpHandler() override;

    IFlyOverHelpHandler& setLongStringTableOffset(long offset);
    // Reads the string with this id now.
    IFlyOverHelpHandler& setDefaultText(const IResourceId& stringId);

    IHandler& handleEventsFor(IWindow* window) override;
    IHandler& stopHandlingEventsFor(IWindow* window) override;
    Boolean dispatchHandlerEvent(IEvent& event) override;

private:
    friend class FlyOverFilter;
    void mouseOver(unsigned long id, const QWidget& control);
    void mouseGone();

    IFlyText* flyText_;
    IInfoArea* longText_;
    long offset_ = 0;
    std::unique_ptr<FlyOverFilter> filter_;
};
