#pragma once

#include "platform/IMenu.h"

#include <QAction>
#include <QPointer>
#include <utility>
#include <vector>

class QMenu;

// A submenu during one showing: items enabled or disabled here return to
// their former state when the submenu hides.
class ISubmenu : public IMenu {
public:
    using Changes = std::vector<std::pair<QPointer<QAction>, bool>>;

    ISubmenu(QMenu* menu, Changes& changesForShowing);

    unsigned long id() const;

protected:
    void setItemEnabled(QAction& item, bool enabled) override;

private:
    Changes& changes_;
};
