#pragma once
// The menu bar of a frame, built from a menu template. Choosing an item sends
// its id to the frame as a command event, or as a system command for the
// system-command items. Texts: "~" marks the mnemonic; the part after "\t"
// is shown in the key column as a hint only.

#include "platform/IMenu.h"
#include "platform/IResourceId.h"
#include "platform/ISubmenu.h"

#include <map>

struct MenuTemplate;
class IFrameWindow;
class QMenu;

class IMenuBar : public IMenu {
public:
    IMenuBar(const IResourceId& menuId, IFrameWindow* frame);
    IMenuBar(const MenuTemplate& menu, IFrameWindow* frame);
    ~IMenuBar() override;

private:
    void connectMenu(QMenu& menu);
    void showing(QMenu& menu);

    IFrameWindow* frame_;
    std::map<const QMenu*, ISubmenu::Changes> changesForShowing_;
};
