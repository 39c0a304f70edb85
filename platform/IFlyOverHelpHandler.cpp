/*
 * Shows and clears help texts as an event filter reports the mouse over a control or gone from it.
 * The filter is installed on the application, and attaching a window both registers the handler
 * and has the filter watch its widget; detaching undoes both. Either text window may be null and
 * is then skipped.
 */
#include "platform/IFlyOverHelpHandler.h"
#include "platform/FlyOverFilter.h"
#include "platform/IFlyText.h"
#include "platform/IInfoArea.h"
#include "platform/IWindow.h"
#include "platform/ResourceStore.h"

#include <QCoreApplication>

IFlyOverHelpHandler::IFlyOverHelpHandler(IFlyText* flyText, IInfoArea* longText, unsigned long, unsigned long)
    : flyText_(flyText), longText_(longText), filter_(std::make_unique<FlyOverFilter>(*this))
{
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

IFlyOverHelpHandler::~IFlyOverHelpHandler() = default;

IFlyOverHelpHandler& IFlyOverHelpHandler::setLongStringTableOffset(long offset)
{
    offset_ = offset;
    return *this;
}

IFlyOverHelpHandler& IFlyOverHelpHandler::setDefaultText(const IResourceId& stringId)
{
    if (longText_)
        longText_->setDefaultText(findStringResource(std::uint32_t(stringId.id())));
    return *this;
}

IHandler& IFlyOverHelpHandler::handleEventsFor(IWindow* window)
{
    IHandler::handleEventsFor(window);
    if (window)
        filter_->watch(window->widget());
    return *this;
}

IHandler& IFlyOverHelpHandler::stopHandlingEventsFor(IWindow* window)
{
    IHandler::stopHandlingEventsFor(window);
    if (window)
        filter_->unwatch(window->widget());
    return *this;
}

// Events of the layer are left to others, as the work here starts from the filter.
IBase::Boolean IFlyOverHelpHandler::dispatchHandlerEvent(IEvent&) { return false; }

void IFlyOverHelpHandler::mouseOver(unsigned long id, const QWidget& control)
{
    if (flyText_) {
        const char* shortText = findStringResource(std::uint32_t(id));
        if (shortText) {
            flyText_->setText(shortText);
            // The point is the middle of the control, two pixels below it: a control 80 wide and
            // 20 high gives (40, 22) before mapping to the screen.
            flyText_->widget()->move(control.mapToGlobal(QPoint(control.width() / 2, control.height() + 2)));
        }
        // A control without a short text hides the window, so the previous control's text does not
        // linger.
        flyText_->show(shortText != nullptr);
    }
    if (longText_)
        longText_->setText(findStringResource(std::uint32_t(id + offset_)));
}

void IFlyOverHelpHandler::mouseGone()
{
    if (flyText_)
        flyText_->hide();
    if (longText_)
        longText_->showDefaultText();
}
