#pragma once
// The help facility of a frame: a help window that shows the panels of help
// libraries, with a help table of the program's resources that maps the
// frame's window id to its extended-help panel and its items (menu items,
// submenus) to their panels. Bound to the frame it
// - shows the panel of the highlighted menu item, or of the open submenu,
//   when F1 is pressed in the frame's menus, and the extended-help panel for
//   an item without one and for F1 elsewhere in the frame;
// - serves the system commands SC_HELPKEYS (the panel comes from the
//   frame's IHelpHandler) and SC_HELPINDEX.

#include "platform/IBase.h"
#include "platform/IResourceId.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class HelpRequests;
class HelpView;
class IFrameWindow;
class IWindow;
class QWidget;

class IHelpWindow : public IBase {
public:
    enum HelpType { general, index, keys };

    // Throws IResourceException when the help table is not in the resources.
    IHelpWindow(const IResourceId& helpTableId, IFrameWindow* frame);
    IHelpWindow(const IHelpWindow&) = delete;
    IHelpWindow& operator=(const IHelpWindow&) = delete;
    ~IHelpWindow();

    // Blank-separated file names, each looked for as findHelpLibrary says. A
    // library that is not found makes the help window say so.
    IHelpWindow& addLibraries(const char* fileNames);
    IHelpWindow& setTitle(const IResourceId& stringId);

    // general: the frame's extended-help panel; keys: the panel the frame's
    // help handler names.
    IHelpWindow& show(HelpType type);
    IHelpWindow& show(const IResourceId& panelId);
    // The panel of an item of the frame, or the extended-help panel for an item without one.
    IHelpWindow& showItemHelp(unsigned long itemId);

    // The help window bound to this frame, or nullptr.
    static IHelpWindow* helpWindow(const IWindow* frame);

private:
    IFrameWindow* frame_;
    std::uint16_t subtableId_ = 0;
    std::uint16_t extendedHelpPanel_ = 0;
    QPointer<HelpView> view_;
    std::unique_ptr<HelpRequests> requests_;
};
