/*
 * Turns a key press inside one window into the command of the first matching table entry.
 * eventFilter checks where the key went, asks matchingAccelerator for an entry and hands the
 * resulting command to dispatchEvent.
 */
#include "platform/AcceleratorFilter.h"
#include "platform/AcceleratorKeys.h"
#include "platform/EventDispatch.h"
#include "platform/IWindow.h"

#include <QKeyEvent>
#include <QWidget>

AcceleratorFilter::AcceleratorFilter(const AcceleratorTable& table, IWindow& window) : table_(table), window_(window) {}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    QWidget* windowWidget = window_.widget();
    if (!target || !windowWidget || (target != windowWidget && !windowWidget->isAncestorOf(target)))
        return false;
    const AcceleratorEntry* entry = matchingAccelerator(table_, static_cast<QKeyEvent&>(*event));
    if (!entry)
        return false;
    // Accepting the override keeps Qt's shortcuts out; the key press then comes here.
    event->accept();
    // One key can arrive twice, first as ShortcutOverride and then as KeyPress. The command goes
    // out on the press alone, or it would run twice.
    if (event->type() == QEvent::KeyPress) {
        IEvent command(&window_, entry->systemCommand ? IEvent::systemCommand : IEvent::command, entry->id);
        dispatchEvent(window_, command);
    }
    return true;
}
