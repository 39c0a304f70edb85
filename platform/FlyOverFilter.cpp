/*
 * Tells a help handler which control of the watched windows the mouse is over. eventFilter picks
 * the events, rootOf finds the watched window around a widget, and overControlAt climbs to a
 * widget with an id. overControl_ records whether the handler was last told of a control. No event
 * is consumed.
 */
#include "platform/FlyOverFilter.h"
#include "platform/IFlyOverHelpHandler.h"
#include "platform/WindowId.h"

#include <QEvent>
#include <algorithm>

void FlyOverFilter::watch(QWidget* root)
{
    if (root)
        roots_.emplace_back(root);
}

void FlyOverFilter::unwatch(QWidget* root)
{
    // Entries whose window has been destroyed are dropped here as well.
    std::erase_if(roots_, [root](const QPointer<QWidget>& watched) { return !watched || watched == root; });
}

QWidget* FlyOverFilter::rootOf(const QWidget& widget) const
{
    for (const QPointer<QWidget>& root : roots_) {
        if (root && (root == &widget || root->isAncestorOf(&widget)))
            return root;
    }
    return nullptr;
}

// The nearest window with an id from widget up to root.
void FlyOverFilter::overControlAt(const QWidget* widget, const QWidget& root)
{
    // The climb stops after root, so ids of windows outside it are not reported.
    for (; widget; widget = widget == &root ? nullptr : widget->parentWidget()) {
        if (hasWindowId(*widget)) {
            handler_.mouseOver(windowId(*widget), *widget);
            overControl_ = true;
            return;
        }
    }
    gone();
}

void FlyOverFilter::gone()
{
    handler_.mouseGone();
    overControl_ = false;
}

bool FlyOverFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool pressed = type == QEvent::KeyPress || type == QEvent::MouseButtonPress;
    if (type != QEvent::Enter && type != QEvent::Leave && !(pressed && overControl_))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* root = widget ? rootOf(*widget) : nullptr;
    if (!root) {
        // Working elsewhere, as in the edit window, ends the help as leaving the control does.
        if (pressed && widget)
            gone();
        return false;
    }
    if (pressed)
        return false;
    // On leaving a child the mouse may still be inside its parent, which gets no new Enter, so the
    // search resumes there.
    if (type == QEvent::Enter)
        overControlAt(widget, *root);
    else if (widget == root)
        gone();
    else
        overControlAt(widget->parentWidget(), *root);
    return false;
}
