#include "platform/IToolBar.h"
#include "platform/IFrameWindow.h"
#include "platform/IToolBarButton.h"
#include "platform/TextConversion.h"

#include <QMainWindow>
#include <QToolBar>

namespace {

Qt::ToolBarArea areaOf(IToolBar::Location location)
{
    switch (location) {
    case IToolBar::belowClient:
        return Qt::BottomToolBarArea;
    case IToolBar::leftOfClient:
        return Qt::LeftToolBarArea;
    case IToolBar::rightOfClient:
        return Qt::RightToolBarArea;
    case IToolBar::aboveClient:
        break;
    }
    // Numbers outside the names also end here, so the constructor puts such a bar at the top,
    // whereas setLocation returns before asking.
    return Qt::TopToolBarArea;
}

}  // namespace

IToolBar::IToolBar(unsigned long id, IFrameWindow* owner, Location location, Boolean, const Style&) : frame_(owner)
{
    auto* toolBar = new QToolBar(owner->mainWindow());
    initialize(toolBar, id, owner);
    owner->mainWindow()->addToolBar(areaOf(location), toolBar);
}

// The cast holds because the constructor hands a QToolBar to initialize.
QToolBar* IToolBar::toolBar() const { return static_cast<QToolBar*>(widget()); }

IToolBar& IToolBar::setFloatingTitle(const IString& title)
{
    toolBar()->setWindowTitle(toQString(title));
    return *this;
}

IToolBar& IToolBar::addAsLast(IToolBarButton* button, Boolean newGroup)
{
    if (newGroup && !toolBar()->actions().isEmpty())
        toolBar()->addSeparator();
    toolBar()->addWidget(button->widget());
    return *this;
}

IToolBar& IToolBar::setLocation(Location location)
{
    if (location < aboveClient || location > rightOfClient)
        return *this;
    QMainWindow* frame = frame_->mainWindow();
    // Adding a bar that the main window already has moves it.
    frame->addToolBar(areaOf(location), toolBar());
    // A hidden bar becomes visible through the move.
    toolBar()->show();
    return *this;
}

IToolBar::Location IToolBar::location() const
{
    switch (frame_->mainWindow()->toolBarArea(toolBar())) {
    case Qt::BottomToolBarArea:
        return belowClient;
    case Qt::LeftToolBarArea:
        return leftOfClient;
    case Qt::RightToolBarArea:
        return rightOfClient;
    // Also the answer when the main window does not hold the bar.
    default:
        return aboveClient;
    }
}
