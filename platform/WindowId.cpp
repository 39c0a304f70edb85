/*
 * Keeps a window's id and group mark as dynamic properties of its widget, and searches a widget
 * tree by id.
 */
#include "platform/WindowId.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* idProperty = "tolvanixWindowId";
constexpr const char* groupProperty = "tolvanixGroup";
}  // namespace

void setWindowId(QWidget& widget, unsigned long id)
{
    widget.setProperty(idProperty, QVariant::fromValue(qulonglong(id)));
}

// A widget without an id also reads as 0; hasWindowId() tells that apart from a stored 0.
unsigned long windowId(const QWidget& widget) { return widget.property(idProperty).toULongLong(); }

bool hasWindowId(const QWidget& widget) { return widget.property(idProperty).isValid(); }

QWidget* findWindowById(QWidget& root, unsigned long id)
{
    if (hasWindowId(root) && windowId(root) == id)
        return &root;
    for (QWidget* child : root.findChildren<QWidget*>()) {
        // findChildren() also descends into child dialogs, which are windows of their own;
        // comparing window() leaves their controls out, so an id reused there is not returned.
        if (child->window() == root.window() && hasWindowId(*child) && windowId(*child) == id)
            return child;
    }
    return nullptr;
}

void setGroupMark(QWidget& widget, bool group) { widget.setProperty(groupProperty, group); }
