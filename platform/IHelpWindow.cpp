/*
 * Connects a frame with its help view and decides which page answers a request for help. The
 * constructor looks up the frame's entry in the help table, creates the view, and attaches
 * HelpRequests, which turns F1 and the help system commands into calls of show() and
 * showItemHelp(). Those methods choose a panel or page and hand its URL to the view. A property on
 * the frame's widget points back to the help window, so that helpWindow() can find it from the
 * frame alone.
 */
#include "platform/IHelpWindow.h"
#include "platform/EventDispatch.h"
#include "platform/HelpView.h"
#include "platform/ICommandEvent.h"
#include "platform/IFrameWindow.h"
#include "platform/IHandler.h"
#include "platform/ResourceLookup.h"
#include "platform/ResourceStore.h"
#include "platform/TextConversion.h"
#include "platform/WholeFile.h"
#include "resources/HelpTableTypes.h"
#include "resources/SystemIds.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

namespace {

// Set in the constructor, cleared in the destructor and read by helpWindow().
constexpr const char* helpWindowProperty = "tolvanixHelpWindow";

// The id of what is highlighted in a menu: the active item, or the open
// submenu itself when no item is highlighted.
unsigned long highlightedId(const QWidget& menu)
{
    QAction* active = nullptr;
    if (const auto* popup = qobject_cast<const QMenu*>(&menu))
        active = popup->activeAction() ? popup->activeAction() : popup->menuAction();
    else if (const auto* bar = qobject_cast<const QMenuBar*>(&menu))
        active = bar->activeAction();
    // The id is stored as the action's data; 0 means that nothing is highlighted.
    return active ? active->data().toULongLong() : 0;
}

void closeMenus(QMenuBar& bar)
{
    for (QMenu* menu : bar.findChildren<QMenu*>())
        menu->hide();
}

}  // namespace

// The frame's requests for help: its help system commands and F1.
class HelpRequests : public QObject, public IHandler {
public:
    HelpRequests(IHelpWindow& help, HelpView& view, IFrameWindow& frame)
        : help_(help), view_(view), menuBar_(qobject_cast<QMenuBar*>(frame.mainWindow()->menuWidget()))
    {
        // Handlers attached later are asked first, so an IHelpHandler added after this point can
        // answer SC_HELPKEYS before the fallback below.
        handleEventsFor(&frame);
        if (menuBar_) {
            menuBar_->installEventFilter(this);
            // Only menus that exist now are watched, so the menu bar must be complete before the
            // help window is constructed.
            for (QMenu* menu : menuBar_->findChildren<QMenu*>())
                menu->installEventFilter(this);
        }
        // Serves F1 while no menu is open; an open menu takes the keys itself, which is why
        // eventFilter exists.
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), frame.widget(), nullptr, nullptr, Qt::WindowShortcut);
        connect(f1, &QShortcut::activated, this, [this] { help_.show(IHelpWindow::general); });
    }

    Boolean dispatchHandlerEvent(IEvent& event) override
    {
        if (event.type() != IEvent::systemCommand)
            return false;
        switch (ICommandEvent(event).commandId()) {
        case SC_HELPINDEX:
            help_.show(IHelpWindow::index);
            return true;
        case SC_HELPKEYS:
            // No help handler of the frame named a keys-help panel.
            view_.showPage(HelpBrowser::noKeysHelpUrl());
            return true;
        default:
            return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // Read before the menus close, because closing them loses the highlighted item.
        const unsigned long id = highlightedId(*static_cast<QWidget*>(watched));
        if (menuBar_)
            closeMenus(*menuBar_);
        help_.showItemHelp(id);
        return true;
    }

private:
    IHelpWindow& help_;
    HelpView& view_;
    // Becomes null if the menu bar is deleted first.
    QPointer<QMenuBar> menuBar_;
};

IHelpWindow::IHelpWindow(const IResourceId& helpTableId, IFrameWindow* frame) : frame_(frame)
{
    const HelpTable& table =
        requireResource(findHelpTableResource(std::uint32_t(helpTableId.id())), "Help table", helpTableId.id());
    const auto entry = std::find_if(table.entries.begin(), table.entries.end(),
                                    [frame](const HelpTableEntry& e) { return e.windowId == frame->id(); });
    // A frame without an entry is accepted and keeps the initial ids of both members.
    if (entry != table.entries.end()) {
        subtableId_ = entry->subtableId;
        extendedHelpPanel_ = entry->extendedHelpPanel;
    }
    view_ = new HelpView(frame->widget()->window());
    frame->widget()->setProperty(helpWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
    // Comes last, because HelpRequests keeps a reference to the view created above.
    requests_ = std::make_unique<HelpRequests>(*this, *view_, *frame);
}

IHelpWindow::~IHelpWindow()
{
    // The frame's widget may already be gone when the help window is destroyed.
    if (frame_->widget())
        frame_->widget()->setProperty(helpWindowProperty, QVariant());
    delete view_.data();
}

IHelpWindow& IHelpWindow::addLibraries(const char* fileNames)
{
    // Names are separated by spaces, and repeated spaces yield no empty names.
    for (const QString& name : QString::fromLocal8Bit(fileNames).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const std::optional<QByteArray> library = wholeFileBytes(findHelpLibrary(name)))
            view_->library().add(*library);
        else
            view_->missingLibraries().append(name);
    }
    return *this;
}

IHelpWindow& IHelpWindow::setTitle(const IResourceId& stringId)
{
    view_->setWindowTitle(storedText(findStringResource(std::uint32_t(stringId.id()))));
    return *this;
}

IHelpWindow& IHelpWindow::show(HelpType type)
{
    switch (type) {
    case general:
        return show(IResourceId(extendedHelpPanel_));
    case index:
        view_->showPage(HelpBrowser::indexUrl());
        return *this;
    case keys: {
        // Sent through the frame's handlers instead of shown directly, so that a help handler can
        // name the panel; otherwise HelpRequests shows the page for missing keys help.
        IEvent request(frame_, IEvent::systemCommand, SC_HELPKEYS);
        dispatchEvent(*frame_, request);
        return *this;
    }
    }
    return *this;
}

IHelpWindow& IHelpWindow::show(const IResourceId& panelId)
{
    view_->showPage(HelpBrowser::panelUrl(panelId.id()));
    return *this;
}

IHelpWindow& IHelpWindow::showItemHelp(unsigned long itemId)
{
    // An unknown subtable or an item without an entry falls back to the frame's general help.
    if (const HelpSubtable* subtable = findHelpSubtableResource(subtableId_)) {
        for (const HelpSubtableEntry& entry : subtable->entries) {
            if (entry.itemId == itemId)
                return show(IResourceId(entry.panel));
        }
    }
    return show(general);
}

IHelpWindow* IHelpWindow::helpWindow(const IWindow* frame)
{
    if (!frame || !frame->widget())
        return nullptr;
    // A frame without the property yields an empty variant and thus nullptr.
    return static_cast<IHelpWindow*>(frame->widget()->property(helpWindowProperty).value<void*>());
}
