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
    for (; widget; widget = widget == &root ? nullptr : widget->parentWidget()) {
        if (hasWindowId(*widget)) {
            handler_.mouseOver(windowId(*widget), *widget);
            return;
        }
    }
    handler_.mouseGone();
}

bool FlyOverFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* root = widget ? rootOf(*widget) : nullptr;
    if (!root)
        return false;
    if (event->type() == QEvent::Enter)
        overControlAt(widget, *root);
    else if (widget == root)
        handler_.mouseGone();
    else
        overControlAt(widget->parentWidget(), *root);
    return false;
}
