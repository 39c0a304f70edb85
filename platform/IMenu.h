#pragma once
// Items of a menu, found by id anywhere in it. An id that is not in the menu
// throws IResourceException.

#include "platform/IBase.h"

#include <QPointer>
#include <QWidget>

class QAction;

class IMenu : public IBase {
public:
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;
    virtual ~IMenu() = default;

    // A checked item shows a mark, an unchecked one none.
    IMenu& checkItem(unsigned long itemId, Boolean checked = true);
    IMenu& uncheckItem(unsigned long itemId);
    Boolean isItemChecked(unsigned long itemId) const;

    IMenu& enableItem(unsigned long itemId, Boolean enabled = true);
    IMenu& disableItem(unsigned long itemId);
    Boolean isItemEnabled(unsigned long itemId) const;

    QWidget* menuWidget() const { return menu_; }

protected:
    explicit IMenu(QWidget* menu) : menu_(menu) {}
    virtual void setItemEnabled(QAction& item, bool enabled);

private:
    QAction& item(unsigned long itemId) const;

    QPointer<QWidget> menu_;
};
